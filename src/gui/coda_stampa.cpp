#include "gui/coda_stampa.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

// Only the declarations: the library itself is opened at the first print.
#include <cups/cups.h>

namespace gui {

namespace {

using Clock = std::chrono::steady_clock;

// How long the program waits for the print service: to connect, and for
// any one answer after that. A local service answers in milliseconds; one
// that has not answered in these times is taken as not answering. The
// user's giving up is looked at every `kLook`.
constexpr int kConnectMs = 3000;
constexpr auto kAnswer = std::chrono::seconds(5);
constexpr double kLookSeconds = 0.1;
// Once the user gave up: how long the program still asks what became of
// the job, and cancels it, all told.
constexpr auto kGivenUp = std::chrono::seconds(1);
const std::string kNoAnswer = "IL SERVIZIO DI STAMPA NON HA RISPOSTO";

// The functions of libcups the program calls, found in the library opened
// at run time, each with the type its header declares.
#define GA_CUPS_FUNCTIONS(F) \
    F(httpConnect2);         \
    F(httpClose);            \
    F(httpSetTimeout);       \
    F(httpGetStatus);        \
    F(cupsServer);           \
    F(ippPort);              \
    F(cupsEncryption);       \
    F(cupsGetNamedDest);     \
    F(cupsFreeDests);        \
    F(cupsAddOption);        \
    F(cupsFreeOptions);      \
    F(ippNewRequest);        \
    F(ippAddString);         \
    F(ippAddStrings);        \
    F(ippAddBoolean);        \
    F(cupsDoRequest);        \
    F(ippGetStatusCode);     \
    F(ippFindAttribute);     \
    F(ippFindNextAttribute); \
    F(ippGetBoolean);        \
    F(ippGetInteger);        \
    F(ippGetString);         \
    F(ippGetCount);          \
    F(ippGetName);           \
    F(ippFirstAttribute);    \
    F(ippNextAttribute);     \
    F(ippDelete);            \
    F(cupsCreateJob);        \
    F(cupsLastError);        \
    F(cupsLastErrorString);  \
    F(cupsUser);             \
    F(cupsStartDocument);    \
    F(cupsWriteRequestData); \
    F(cupsGetResponse);      \
    F(cupsCancelJob2);

struct Libcups {
#define GA_CUPS_MEMBER(name) decltype(&::name) name = nullptr
    GA_CUPS_FUNCTIONS(GA_CUPS_MEMBER)
#undef GA_CUPS_MEMBER
};

template <class Function>
bool find(void* handle, const char* name, Function& out) {
    out = reinterpret_cast<Function>(::dlsym(handle, name));
    return out != nullptr;
}

// The library, opened once for the whole run; nullptr when this machine has
// none (or one without a function the program calls).
const Libcups* libcups() {
    static const Libcups* const loaded = []() -> const Libcups* {
        void* handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static Libcups lib;
        bool all = true;
#define GA_CUPS_FIND(name) all = find(handle, #name, lib.name) && all
        GA_CUPS_FUNCTIONS(GA_CUPS_FIND);
#undef GA_CUPS_FIND
        return all ? &lib : nullptr;
    }();
    return loaded;
}

// One connection to the service, with its own limit on every wait: an
// answer is waited for until `deadline` (set before each request) or until
// the user gives up, whichever comes first.
class Connection {
public:
    Connection(const Libcups& cups, const std::string& host, AttesaStampa& attesa,
               bool heeds_giving_up = true)
        : cups_(cups), attesa_(attesa), heeds_(heeds_giving_up) {
        http_ = cups.httpConnect2(host.c_str(), cups.ippPort(), nullptr, AF_UNSPEC,
                                  cups.cupsEncryption(), 1, kConnectMs, nullptr);
        if (http_) cups.httpSetTimeout(http_, kLookSeconds, &Connection::keep_waiting, this);
    }
    ~Connection() {
        if (http_) cups_.httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return http_ != nullptr; }
    // The connection for the next request, whose answer may take `wait`.
    http_t* next(Clock::duration wait = kAnswer) {
        deadline_ = std::min(Clock::now() + wait, cap_);
        return http_;
    }
    // Whether the last request got an answer (of any kind) over it.
    bool answered() const { return cups_.httpGetStatus(http_) != HTTP_STATUS_ERROR; }
    // Every answer from now on is waited for until `t` at the latest.
    void limit(Clock::time_point t) { cap_ = t; }

private:
    // Asked by libcups each time a wait has lasted `kLookSeconds`: 1 to
    // go on waiting.
    static int keep_waiting(http_t*, void* self) {
        const auto* c = static_cast<Connection*>(self);
        if (c->heeds_ && c->attesa_.rinunciata()) return 0;
        return Clock::now() < c->deadline_ ? 1 : 0;
    }

    const Libcups& cups_;
    AttesaStampa& attesa_;
    bool heeds_;
    http_t* http_ = nullptr;
    Clock::time_point deadline_ = Clock::now() + kAnswer;
    Clock::time_point cap_ = Clock::time_point::max();
};

struct Answer {
    const Libcups& cups;
    ipp_t* ipp;
    Answer(const Libcups& c, ipp_t* a) : cups(c), ipp(a) {}
    ~Answer() { cups.ippDelete(ipp); }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    bool ok() const { return ipp && cups.ippGetStatusCode(ipp) <= IPP_STATUS_OK_CONFLICTING; }
};

// "ipp://localhost:631/printers/Ufficio", the name escaped as a URI's path.
std::string local_uri(const Libcups& cups, const std::string& path, const std::string& name) {
    std::string uri = "ipp://localhost:" + std::to_string(cups.ippPort()) + path;
    for (const unsigned char ch : name) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
            ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            uri += static_cast<char>(ch);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            uri += hex;
        }
    }
    return uri;
}

struct PrinterState {
    bool answered = false;
    bool accepting = true;
    bool stopped = false;
    std::string message;
};

// The printer's state as the service tells it now.
PrinterState printer_state(const Libcups& cups, Connection& c, const std::string& name) {
    PrinterState st;
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      local_uri(cups, "/printers/", name).c_str());
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state",
                                         "printer-state-message"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(std::size(wanted)), nullptr, wanted);
    const Answer answer(cups, cups.cupsDoRequest(c.next(), request, "/"));
    if (!answer.ok()) return st;
    st.answered = true;
    if (ipp_attribute_t* a =
            cups.ippFindAttribute(answer.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        st.accepting = cups.ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t* a = cups.ippFindAttribute(answer.ipp, "printer-state", IPP_TAG_ENUM))
        st.stopped = cups.ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* a =
            cups.ippFindAttribute(answer.ipp, "printer-state-message", IPP_TAG_TEXT))
        if (const char* m = cups.ippGetString(a, 0, nullptr)) st.message = m;
    return st;
}

// What the service knows of a job it was sent.
enum class JobState {
    Unknown,     // no answer
    Taken,       // it holds the whole document: the job prints, waits, or has printed
    NoDocument,  // it holds no whole document (the rest still to come, or all of it lost
                 // when the service was started again): as it is, the job never prints
    Ended,       // cancelled or aborted
};

JobState job_state(const Libcups& cups, Connection& c, int job) {
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                      local_uri(cups, "/jobs/", std::to_string(job)).c_str());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "number-of-documents"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(std::size(wanted)), nullptr, wanted);
    const Answer answer(cups, cups.cupsDoRequest(c.next(), request, "/"));
    if (!answer.ok()) return JobState::Unknown;
    ipp_attribute_t* state = cups.ippFindAttribute(answer.ipp, "job-state", IPP_TAG_ENUM);
    if (!state) return JobState::Unknown;
    const int value = cups.ippGetInteger(state, 0);
    if (value == IPP_JSTATE_CANCELED || value == IPP_JSTATE_ABORTED) return JobState::Ended;
    if (value == IPP_JSTATE_COMPLETED) return JobState::Taken;
    if (ipp_attribute_t* r =
            cups.ippFindAttribute(answer.ipp, "job-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < cups.ippGetCount(r); ++i)
            if (const char* reason = cups.ippGetString(r, i, nullptr);
                reason && std::string_view(reason) == "job-incoming")
                return JobState::NoDocument;
    // A job kept through a restart of the service while its document was
    // coming is held with none, and no reason.
    ipp_attribute_t* documents =
        cups.ippFindAttribute(answer.ipp, "number-of-documents", IPP_TAG_INTEGER);
    if (!documents || cups.ippGetInteger(documents, 0) < 1) return JobState::NoDocument;
    return JobState::Taken;
}

// The jobs of this user on the printer, under `title`, that wait for a
// document: made by a creation whose answer did not come, they get none
// and would stay in the queue (for good, once the service is started
// again). They are cancelled.
void cancel_without_document(const Libcups& cups, Connection& c, const std::string& name,
                             const std::string& title) {
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOBS);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      local_uri(cups, "/printers/", name).c_str());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    cups.ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                      "not-completed");
    static const char* const wanted[] = {"job-id", "job-name", "job-state-reasons",
                                         "number-of-documents"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(std::size(wanted)), nullptr, wanted);
    std::vector<int> jobs;
    {
        const Answer answer(cups, cups.cupsDoRequest(c.next(), request, "/"));
        if (!answer.ok()) return;
        struct Job {
            int id = 0;
            bool named = false, without_document = false;
        } job;
        auto done = [&] {
            if (job.id > 0 && job.named && job.without_document) jobs.push_back(job.id);
            job = {};
        };
        // The jobs follow one another, each after an attribute without a name.
        for (ipp_attribute_t* a = cups.ippFirstAttribute(answer.ipp); a;
             a = cups.ippNextAttribute(answer.ipp)) {
            const char* attribute = cups.ippGetName(a);
            const std::string_view n = attribute ? attribute : "";
            const char* text = cups.ippGetString(a, 0, nullptr);
            if (n.empty()) done();
            if (n == "job-id") job.id = cups.ippGetInteger(a, 0);
            if (n == "job-name") job.named = text && title == text;
            if (n == "number-of-documents" && cups.ippGetInteger(a, 0) < 1)
                job.without_document = true;
            for (int i = 0; n == "job-state-reasons" && i < cups.ippGetCount(a); ++i)
                if (const char* reason = cups.ippGetString(a, i, nullptr);
                    reason && std::string_view(reason) == "job-incoming")
                    job.without_document = true;
        }
        done();
    }
    for (const int id : jobs) cups.cupsCancelJob2(c.next(), name.c_str(), id, 0);
}

// How many printers the service has; -1 when it does not answer.
int printer_count(const Libcups& cups, Connection& c) {
    ipp_t* request = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-name");
    const Answer answer(cups, cups.cupsDoRequest(c.next(), request, "/"));
    if (!answer.ipp) return -1;
    if (cups.ippGetStatusCode(answer.ipp) == IPP_STATUS_ERROR_NOT_FOUND) return 0;
    if (!answer.ok()) return -1;
    int n = 0;
    for (ipp_attribute_t* a = cups.ippFindAttribute(answer.ipp, "printer-name", IPP_TAG_NAME); a;
         a = cups.ippFindNextAttribute(answer.ipp, "printer-name", IPP_TAG_NAME))
        ++n;
    return n;
}

std::string with_reason(const std::string& text, const std::string& reason) {
    return reason.empty() ? text + "." : text + ": " + reason + ".";
}

// The service's reason for what it last did not do, as the library heard
// it; "" when it has none: after a request that got no answer the library
// holds the text of a system call that did not fail ("Success"), or that
// of the last good answer.
std::string library_reason(const Libcups& cups) {
    const char* text = cups.cupsLastErrorString();
    if (!text || cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING ||
        std::string_view(text) == std::strerror(0))
        return "";
    return text;
}

// What the user is told of a job the printer did not take.
EsitoCoda refused(const Libcups& cups, Connection& c, const std::string& name,
                  const std::string& service_error) {
    EsitoCoda out;
    out.tipo = EsitoCoda::Rifiutata;
    out.stampante = name;
    const PrinterState st = c ? printer_state(cups, c, name) : PrinterState{};
    if (st.answered && !st.accepting)
        out.errore = with_reason("LA STAMPANTE " + name + " NON ACCETTA STAMPE", st.message);
    else
        out.errore = with_reason("LA STAMPANTE " + name + " NON HA PRESO LA STAMPA", service_error);
    out.motivo = st.message;
    return out;
}

// A job the printer took, told with the printer's state now.
EsitoCoda taken(const Libcups& cups, Connection& c, const std::string& name) {
    EsitoCoda out;
    out.stampante = name;
    const PrinterState after = printer_state(cups, c, name);
    out.tipo = after.stopped ? EsitoCoda::InAttesa : EsitoCoda::Inviata;
    out.motivo = after.message;
    return out;
}

EsitoCoda cancelled(const std::string& name) {
    EsitoCoda out;
    out.tipo = EsitoCoda::Annullata;
    out.stampante = name;
    return out;
}

EsitoCoda not_known(const std::string& name) {
    EsitoCoda out;
    out.tipo = EsitoCoda::Ignota;
    out.stampante = name;
    out.errore = kNoAnswer + ": NON SI SA SE LA STAMPANTE " + name + " HA PRESO LA STAMPA.";
    return out;
}

// What became of a job whose answer the program no longer waits for (none
// came, or the user gave up), asked over a new connection: the first may
// be left in the middle of the document. A job the service holds whole
// prints, or has printed: it is told taken. Any other is cancelled, so
// that no part of it prints, and told refused; once the user gave up,
// cancelled (its page goes straight to its PDF). A job the service says
// nothing of may print or not. All within one answer's wait; once the user
// gave up, within `kGivenUp`.
EsitoCoda fate(const Libcups& cups, const std::string& host, AttesaStampa& attesa,
               const std::string& name, int job) {
    const bool gave_up = attesa.rinunciata();
    Connection c(cups, host, attesa, !gave_up);
    c.limit(Clock::now() + (gave_up ? kGivenUp : kAnswer));
    auto not_taken = [&] { return gave_up ? cancelled(name) : refused(cups, c, name, ""); };
    // A cancel the service refuses is a job that ended meanwhile: its
    // state is asked once more.
    for (int ask = 0; c && ask < 2; ++ask) {
        const JobState state = job_state(cups, c, job);
        if (attesa.rinunciata() && !gave_up) return fate(cups, host, attesa, name, job);
        if (state == JobState::Taken) return taken(cups, c, name);
        if (state == JobState::Ended) return not_taken();
        const bool done = cups.cupsCancelJob2(c.next(), name.c_str(), job, 0) == IPP_STATUS_OK;
        if (attesa.rinunciata() && !gave_up) return fate(cups, host, attesa, name, job);
        if (done) return not_taken();
        if (!c.answered()) break;
    }
    return not_known(name);
}

}  // namespace

bool libreria_di_stampa_presente() { return libcups() != nullptr; }

EsitoCoda invia_alla_stampante(std::string_view pdf, const std::string& title, int copies,
                               const std::string& server, AttesaStampa& attesa) {
    EsitoCoda out;  // NoServizio
    const Libcups* lib = libcups();
    if (!lib) return out;
    const Libcups& cups = *lib;
    const std::string host = server.empty() ? cups.cupsServer() : server;

    attesa.imposta_fase("COLLEGAMENTO AL SERVIZIO DI STAMPA");
    Connection c(cups, host, attesa);
    if (!c || attesa.rinunciata()) return out;

    // The user's default printer, as the print settings name it; when it
    // is gone the page goes to no other.
    cups_dest_t* dest = cups.cupsGetNamedDest(c.next(), nullptr, nullptr);
    if (!dest) {
        if (attesa.rinunciata()) return out;
        const int printers = printer_count(cups, c);
        out.tipo = printers < 0    ? EsitoCoda::NoServizio
                   : printers == 0 ? EsitoCoda::NoStampanti
                                   : EsitoCoda::NoPredefinita;
        return out;
    }
    const std::string name = dest->name;
    cups.cupsFreeDests(1, dest);
    out.stampante = name;
    attesa.imposta_fase("INVIO ALLA STAMPANTE " + name);

    // From here the service has answered: a user who stops waiting is
    // told so, never that there is no service.
    const PrinterState before = printer_state(cups, c, name);
    if (attesa.rinunciata()) return cancelled(name);
    if (before.answered && !before.accepting) return refused(cups, c, name, "");

    int option_count = 0;
    cups_option_t* options = nullptr;
    option_count = cups.cupsAddOption("copies", std::to_string(std::max(copies, 1)).c_str(),
                                      option_count, &options);
    if (copies > 1)
        option_count =
            cups.cupsAddOption("multiple-document-handling", "separate-documents-collated-copies",
                               option_count, &options);
    const int job =
        cups.cupsCreateJob(c.next(), name.c_str(), title.c_str(), option_count, options);
    cups.cupsFreeOptions(option_count, options);
    if (job <= 0) {
        const std::string why = library_reason(cups);
        if (c.answered() && !attesa.rinunciata()) return refused(cups, c, name, why);
        // No answer: the service may have made the job all the same, and it
        // would get no document.
        Connection again(cups, host, attesa, false);
        again.limit(Clock::now() + (attesa.rinunciata() ? kGivenUp : kAnswer));
        if (again) cancel_without_document(cups, again, name, title);
        if (attesa.rinunciata()) return cancelled(name);
        return refused(cups, again, name, why.empty() ? kNoAnswer : why);
    }

    // A job left without its whole document must not print a part of it.
    // The first connection may be left in the middle of the document: the
    // job is cancelled over a new one.
    auto cancel_and_refuse = [&](const std::string& why) {
        Connection again(cups, host, attesa, false);
        if (again) cups.cupsCancelJob2(again.next(), name.c_str(), job, 0);
        return refused(cups, again, name, why);
    };

    if (attesa.rinunciata()) return fate(cups, host, attesa, name, job);
    bool whole = cups.cupsStartDocument(c.next(), name.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                                        1) == HTTP_STATUS_CONTINUE;
    constexpr std::size_t kBlock = 64 * 1024;
    for (std::size_t at = 0; whole && at < pdf.size(); at += kBlock) {
        const std::size_t n = std::min(kBlock, pdf.size() - at);
        whole = cups.cupsWriteRequestData(c.next(), pdf.data() + at, n) == HTTP_STATUS_CONTINUE;
    }
    if (attesa.rinunciata()) return fate(cups, host, attesa, name, job);
    if (!whole) return cancel_and_refuse(library_reason(cups));

    // The service's answer to the document. Only an answer that says so
    // counts as the job taken: with none, what libcups would report is
    // what it last heard, the answer that made the job.
    const std::string resource = "/printers/" + name;
    if (ipp_t* answer = cups.cupsGetResponse(c.next(), resource.c_str())) {
        const Answer a(cups, answer);
        if (a.ok()) return taken(cups, c, name);
        return cancel_and_refuse(library_reason(cups));
    }
    if (cups.httpGetStatus(c.next()) >= HTTP_STATUS_BAD_REQUEST && !attesa.rinunciata())
        return cancel_and_refuse(library_reason(cups));
    // No answer at all, or the user gave up waiting for it.
    return fate(cups, host, attesa, name, job);
}

}  // namespace gui
