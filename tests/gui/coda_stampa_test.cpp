// The printer service against a real print service: a private cupsd of the
// test's own (its own folder and socket, a raw queue), started per test and
// ended after it. Where the machine has no cupsd, or it does not answer in
// time, the tests that need it are skipped and say why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <cups/cups.h>
#include <QApplication>
#include <QCursor>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui/stampa.h"
#include "qt_app.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kCupsd = "/usr/sbin/cupsd";
const std::string kComandi = "/usr/sbin/";

std::string leggi(const fs::path& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

plat::PrintJob ricevuta(const fs::path& cartella) {
    plat::PrintJob job;
    job.template_path = std::string(SOURCE_DATA_FOLDER) + "stampe/prenotazione.xls";
    job.sheet = "Foglio1";
    job.cells = {{1, 1, "RICEVUTA PRENOTAZIONE LOCAZIONE STAGIONALE "},
                 {3, 2, "Spett.le Signor BIANCHI"}};
    job.pdf_path = (cartella / "ricevuta_001.pdf").string();
    return job;
}

// Between the program and the test's cupsd, on a socket of its own: passes
// the program's bytes on, and the service's answers back until it holds
// them: every answer (a service that takes the connection and never
// answers), or those after the program started sending a document, on
// every connection or only on that one (the answer to the document late),
// or those after the job's creation on its connection. Or it passes the
// first bytes of the document and keeps the rest.
class Intermediario {
public:
    enum Tace { Subito, DalDocumento, SoloIlDocumento, SoloLaCreazione, TrattieneIlDocumento };
    Intermediario(std::string cupsd, std::string presa, Tace tace)
        : cupsd_(std::move(cupsd)), presa_(std::move(presa)), tace_(tace) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        presa_.copy(a.sun_path, sizeof a.sun_path - 1);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        fili_.emplace_back([this] { accetta(); });
    }
    ~Intermediario() {
        fine_ = true;
        for (std::thread& t : fili_) t.join();
        ::close(fd_);
    }
    const std::string& presa() const { return presa_; }
    bool documento_visto() const { return documento_visto_; }
    // Closes the program's connections open now, as a service that ends does.
    void chiudi() {
        const std::lock_guard<std::mutex> lock(m_);
        for (const int fd : aperte_) ::shutdown(fd, SHUT_RDWR);
    }

private:
    static int collega(const std::string& percorso) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        percorso.copy(a.sun_path, sizeof a.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    void accetta() {
        std::vector<std::thread> connessioni;
        while (!fine_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int programma = ::accept(fd_, nullptr, nullptr);
            if (programma >= 0) connessioni.emplace_back([this, programma] { passa(programma); });
        }
        for (std::thread& t : connessioni) t.join();
    }
    void passa(int programma) {
        {
            const std::lock_guard<std::mutex> lock(m_);
            aperte_.push_back(programma);
        }
        const int servizio = collega(cupsd_);
        bool documento = false, creazione = false, servizio_aperto = servizio >= 0;
        char buf[65536];
        while (!fine_) {
            pollfd p[2] = {{programma, POLLIN, 0}, {servizio_aperto ? servizio : -1, POLLIN, 0}};
            if (::poll(p, 2, 50) <= 0) continue;
            if (p[0].revents) {
                const ssize_t n = ::read(programma, buf, sizeof buf);
                if (n <= 0) break;
                std::string_view letto(buf, static_cast<std::size_t>(n));
                if (documento && tace_ == TrattieneIlDocumento) continue;
                if (const std::size_t pdf = letto.find("%PDF"); pdf != std::string_view::npos) {
                    documento = documento_visto_ = true;
                    if (tace_ == DalDocumento) tutti_tacciono_ = true;
                    if (tace_ == TrattieneIlDocumento) letto = letto.substr(0, pdf + 1000);
                }
                // The job's name, as an attribute (a name, 8 bytes long), is
                // sent only to make the job.
                creazione = creazione || letto.find(std::string_view("\x42\0\x08job-name", 11)) !=
                                             std::string_view::npos;
                if (servizio_aperto &&
                    ::send(servizio, letto.data(), letto.size(), MSG_NOSIGNAL) < 0)
                    servizio_aperto = false;
            }
            if (p[1].revents) {
                const ssize_t n = ::read(servizio, buf, sizeof buf);
                if (n <= 0) {
                    servizio_aperto = false;
                    continue;
                }
                const bool tace = tace_ == Subito || tutti_tacciono_ ||
                                  (documento && tace_ != TrattieneIlDocumento) ||
                                  (creazione && tace_ == SoloLaCreazione);
                if (!tace) ::send(programma, buf, static_cast<std::size_t>(n), MSG_NOSIGNAL);
            }
        }
        {
            const std::lock_guard<std::mutex> lock(m_);
            std::erase(aperte_, programma);
        }
        ::close(programma);
        if (servizio >= 0) ::close(servizio);
    }

    std::string cupsd_, presa_;
    Tace tace_;
    int fd_ = -1;
    std::atomic<bool> fine_{false}, tutti_tacciono_{false}, documento_visto_{false};
    std::mutex m_;
    std::vector<int> aperte_;
    std::vector<std::thread> fili_;
};

class CodaCups : public ::testing::Test {
protected:
    void SetUp() override {
        gui_test::qt_app();
        char modello[] = "/tmp/coda_XXXXXX";  // a socket's path must stay short
        ASSERT_NE(::mkdtemp(modello), nullptr);
        cartella = modello;
        presa = (cartella / "cups.sock").string();
        registro = (cartella / "registro.txt").string();
        if (!fs::exists(kCupsd)) GTEST_SKIP() << "no cupsd on this machine (" << kCupsd << ")";
        avvia();
        if (!risponde()) GTEST_SKIP() << "the test's cupsd does not answer:\n" << leggi(registro);
        // A service that cannot make a queue here (not run as root, say) is
        // the machine's limit, not the program's fault.
        if (comando("lpadmin -p Ufficio -E -v file:///dev/null -m raw") != 0 ||
            comando("lpadmin -d Ufficio") != 0)
            GTEST_SKIP() << "the test's cupsd makes no queue:\n" << leggi(registro);
    }
    void TearDown() override {
        ferma();
        std::error_code e;
        fs::remove_all(cartella, e);
    }

    void ferma() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int stato = 0;
            for (int i = 0; i < 100 && ::waitpid(pid, &stato, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(50ms);
            if (::waitpid(pid, &stato, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &stato, 0);
            }
        }
        pid = 0;
    }

    // More of cupsd.conf, for a service set up otherwise.
    virtual std::string piu_conf() const { return ""; }

    // cupsd in the foreground, within a time limit of its own, so that not
    // even a test killed half-way leaves it running.
    void avvia() {
        const std::string d = cartella.string();
        for (const char* sotto : {"spool/tmp", "cache", "state", "ppd"})
            fs::create_directories(cartella / sotto);
        std::ofstream(cartella / "cupsd.conf")
            << "Listen " << presa << "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
            << "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
            << "  </Limit>\n</Policy>\n"
            << piu_conf();
        std::ofstream(cartella / "cups-files.conf")
            << "ServerRoot " << d << "\nRequestRoot " << d << "/spool\nTempDir " << d
            << "/spool/tmp\nCacheDir " << d << "/cache\nStateDir " << d << "/state\nErrorLog "
            << registro << "\nAccessLog " << d << "/accessi.txt\nPageLog " << d
            << "/pagine.txt\nFileDevice Yes\n";
        const std::string conf = d + "/cupsd.conf", files = d + "/cups-files.conf";
        const int uscita = ::open(registro.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        pid = ::fork();
        if (pid == 0) {
            ::dup2(uscita, 1);
            ::dup2(uscita, 2);
            ::execl("/usr/bin/timeout", "timeout", "120", kCupsd.c_str(), "-f", "-c", conf.c_str(),
                    "-s", files.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(uscita);
    }
    bool risponde() {
        for (int i = 0; i < 100; ++i) {
            if (http_t* http = httpConnect2(presa.c_str(), ippPort(), nullptr, AF_UNSPEC,
                                            HTTP_ENCRYPTION_NEVER, 1, 200, nullptr)) {
                httpClose(http);
                return true;
            }
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                return false;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    // One of the print service's commands, on the test's service, bounded in time.
    // The server goes first: lpadmin acts on each option as it reads it.
    int comando(const std::string& riga) {
        const std::size_t blank = riga.find(' ');
        return std::system(("timeout 20 " + kComandi + riga.substr(0, blank) + " -h " + presa +
                            riga.substr(blank) + " >>" + registro + " 2>&1 </dev/null")
                               .c_str());
    }
    // The jobs of a queue: every one, or those still to print.
    int lavori(const char* coda, int quali) {
        http_t* http = httpConnect2(presa.c_str(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_NEVER, 1, 2000, nullptr);
        if (!http) return -1;
        cups_job_t* elenco = nullptr;
        const int n = cupsGetJobs2(http, &elenco, coda, 0, quali);
        cupsFreeJobs(n, elenco);
        httpClose(http);
        return n;
    }

    fs::path cartella;
    std::string presa, registro;
    pid_t pid = 0;
};

TEST_F(CodaCups, AJobTheDefaultQueueTakesIsToldPrintedOnIt) {
    gui::QtPrinter stampante{true, presa};
    const plat::PrintResult r = stampante.print(ricevuta(cartella));
    EXPECT_EQ(r.outcome, plat::PrintOutcome::Printed) << r.error;
    EXPECT_EQ(r.where, "Ufficio");
    EXPECT_EQ(lavori("Ufficio", CUPS_WHICHJOBS_ALL), 1);
    EXPECT_FALSE(fs::exists(cartella / "ricevuta_001.pdf"));
}

struct CasoCoda {
    const char* nome;
    const char* comando;
    plat::PrintOutcome esito;
    const char* errore;
    const char* motivo;
    int in_coda;  // jobs waiting on the queue afterwards
};
void PrintTo(const CasoCoda& c, std::ostream* os) { *os << c.nome; }

class CodaCupsFerma : public CodaCups, public ::testing::WithParamInterface<CasoCoda> {};

TEST_P(CodaCupsFerma, AQueueThatRefusesOrHoldsTheJobIsToldWithItsReason) {
    const CasoCoda& c = GetParam();
    ASSERT_EQ(comando(c.comando), 0) << leggi(registro);
    gui::QtPrinter stampante{true, presa};
    const plat::PrintResult r = stampante.print(ricevuta(cartella));
    EXPECT_EQ(r.outcome, c.esito);
    EXPECT_EQ(r.where, "Ufficio");
    EXPECT_EQ(r.error, c.errore);
    EXPECT_EQ(r.reason, c.motivo);
    EXPECT_EQ(lavori("Ufficio", CUPS_WHICHJOBS_ACTIVE), c.in_coda);
    EXPECT_FALSE(fs::exists(cartella / "ricevuta_001.pdf"));
    // What waits on the queue is the whole document.
    if (c.in_coda == 1) {
        const std::string spool = leggi(cartella / "spool" / "d00001-001");
        EXPECT_TRUE(spool.starts_with("%PDF") && spool.find("%%EOF") != std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Coda, CodaCupsFerma,
    ::testing::Values(CasoCoda{"Rejecting", "cupsreject -r \"coda chiusa\" Ufficio",
                               plat::PrintOutcome::Refused,
                               "LA STAMPANTE Ufficio NON ACCETTA STAMPE: coda chiusa.",
                               "coda chiusa", 0},
                      CasoCoda{"Disabled", "cupsdisable -r \"carta inceppata\" Ufficio",
                               plat::PrintOutcome::Held, "", "carta inceppata", 1}),
    [](const auto& info) { return std::string(info.param.nome); });

// A service that stops taking the document part-way (it takes no request
// larger than 4 KB, the page is larger).
class CodaCupsCorta : public CodaCups {
protected:
    std::string piu_conf() const override { return "MaxRequestSize 4k\n"; }
};

TEST_F(CodaCupsCorta, AJobThatDidNotGetItsDocumentWholeIsRefusedAndCancelled) {
    gui::QtPrinter stampante{true, presa};
    const plat::PrintResult r = stampante.print(ricevuta(cartella));
    EXPECT_EQ(r.outcome, plat::PrintOutcome::Refused);
    EXPECT_TRUE(r.error.starts_with("LA STAMPANTE Ufficio NON HA PRESO LA STAMPA")) << r.error;
    // The job was made, and cancelled: nothing of it prints.
    EXPECT_EQ(lavori("Ufficio", CUPS_WHICHJOBS_ALL), 1);
    EXPECT_EQ(lavori("Ufficio", CUPS_WHICHJOBS_ACTIVE), 0);
    EXPECT_FALSE(fs::exists(cartella / "ricevuta_001.pdf"));
}

// The service's answer to the document does not come: the job counts as
// taken only when the service, asked again, says it has it whole.
struct CasoTardi {
    const char* nome;
    bool corta;  // the service takes no request over 4 KB: it refuses the document
    Intermediario::Tace tace;
    plat::PrintOutcome esito;
    const char* errore;
    int attivi;  // jobs still to print afterwards
    // The service is stopped and started again while it has the first bytes
    // of the document, then the program's connection closed.
    bool riavvia = false;
};
void PrintTo(const CasoTardi& c, std::ostream* os) { *os << c.nome; }

class CodaCupsTardi : public CodaCups, public ::testing::WithParamInterface<CasoTardi> {
protected:
    std::string piu_conf() const override { return GetParam().corta ? "MaxRequestSize 4k\n" : ""; }
};

TEST_P(CodaCupsTardi, AJobIsToldTakenOnlyWhenTheServiceSaysSo) {
    const CasoTardi& c = GetParam();
    Intermediario tra(presa, (cartella / "tra.sock").string(), c.tace);
    std::thread riavvio([&] {
        if (!c.riavvia) return;
        for (int i = 0; i < 500 && !tra.documento_visto(); ++i) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(200ms);
        ferma();
        avvia();
        risponde();
        tra.chiudi();
    });
    gui::QtPrinter stampante{true, tra.presa()};
    const plat::PrintResult r = stampante.print(ricevuta(cartella));
    riavvio.join();
    EXPECT_EQ(r.outcome, c.esito);
    EXPECT_EQ(r.where, "Ufficio");
    EXPECT_TRUE(r.error.starts_with(c.errore)) << r.error;
    EXPECT_FALSE(fs::exists(cartella / "ricevuta_001.pdf"));
    EXPECT_EQ(lavori("Ufficio", CUPS_WHICHJOBS_ACTIVE), c.attivi);
}

INSTANTIATE_TEST_SUITE_P(
    Coda, CodaCupsTardi,
    ::testing::Values(
        CasoTardi{"RefusedAndNothingHeardAfter", true, Intermediario::DalDocumento,
                  plat::PrintOutcome::Unknown,
                  "IL SERVIZIO DI STAMPA NON HA RISPOSTO: NON SI SA SE LA STAMPANTE Ufficio HA "
                  "PRESO LA STAMPA.",
                  0},
        CasoTardi{"RefusedAndToldSoWhenAsked", true, Intermediario::SoloIlDocumento,
                  plat::PrintOutcome::Refused, "LA STAMPANTE Ufficio NON HA PRESO LA STAMPA", 0},
        CasoTardi{"TakenAndToldSoWhenAsked", false, Intermediario::SoloIlDocumento,
                  plat::PrintOutcome::Printed, "", 0},
        CasoTardi{"LeftWithoutItsDocumentByARestart", false, Intermediario::TrattieneIlDocumento,
                  plat::PrintOutcome::Refused, "LA STAMPANTE Ufficio NON HA PRESO LA STAMPA.", 0,
                  true},
        CasoTardi{"CreationNotAnswered", false, Intermediario::SoloLaCreazione,
                  plat::PrintOutcome::Refused,
                  "LA STAMPANTE Ufficio NON HA PRESO LA STAMPA: IL SERVIZIO DI STAMPA NON HA "
                  "RISPOSTO.",
                  0}),
    [](const auto& info) { return std::string(info.param.nome); });

// A window that counts its paintings.
class Dipinta : public QWidget {
public:
    int volte = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++volte; }
};

const char* const kIgnoto =
    "IL SERVIZIO DI STAMPA NON HA RISPOSTO: NON SI SA SE LA STAMPANTE Ufficio HA PRESO LA STAMPA.";

struct CasoMuto {
    const char* nome;
    Intermediario::Tace tace;
    const char* testo;  // what the waiting box says
    bool esc;           // the user gives up by Escape, not by NON ASPETTARE
    plat::PrintOutcome esito;
    const char* errore;
};
void PrintTo(const CasoMuto& c, std::ostream* os) { *os << c.nome; }

class CodaCupsMuta : public CodaCups, public ::testing::WithParamInterface<CasoMuto> {};

// The print starts from a button, clicked three times 25 ms apart: one
// print, the clicks after the first dropped, as are those after the user
// gave up while the print still ends; the box stays up until it is over.
TEST_P(CodaCupsMuta, WhileTheServiceIsSilentTheWindowsPaintAndTheUserMayStopWaiting) {
    const CasoMuto& c = GetParam();
    const Intermediario tra(presa, (cartella / "tra.sock").string(), c.tace);
    Dipinta finestra;
    finestra.resize(200, 100);
    QPushButton stampa(QStringLiteral("STAMPA"), &finestra);
    finestra.show();
    QTimer ridisegna;
    QObject::connect(&ridisegna, &QTimer::timeout, &finestra, [&] { finestra.update(); });
    ridisegna.start(20);
    gui::QtPrinter stampante{true, tra.presa()};
    std::vector<plat::PrintResult> stampe;
    QObject::connect(&stampa, &QPushButton::clicked,
                     [&] { stampe.push_back(stampante.print(ricevuta(cartella))); });
    auto scatola = []() -> QProgressDialog* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) return box;
        return nullptr;
    };

    QString detto;
    bool occupato = false, resta = false;
    int dipinti_a = -1, dipinti_b = -1;
    for (const int ms : {25, 50})
        QTimer::singleShot(ms, [&] { QTest::mouseClick(&stampa, Qt::LeftButton); });
    // A second into the wait: what the user sees; then the user stops waiting.
    QTimer::singleShot(1000, [&] {
        dipinti_a = finestra.volte;
        if (QProgressDialog* box = scatola()) detto = box->labelText();
        occupato = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    });
    QTimer::singleShot(1500, [&] {
        dipinti_b = finestra.volte;
        QProgressDialog* box = scatola();
        if (!box) return;
        if (c.esc) QTest::keyClick(box, Qt::Key_Escape);
        else if (auto* no = box->findChild<QPushButton*>())
            no->click();
        resta = box->isVisible();
        QTest::mouseClick(&stampa, Qt::LeftButton);
    });
    const auto inizio = std::chrono::steady_clock::now();
    QTest::mouseClick(&stampa, Qt::LeftButton);
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, 4s);
    EXPECT_EQ(detto.toStdString(), c.testo);
    EXPECT_TRUE(occupato);
    EXPECT_TRUE(resta);
    EXPECT_GT(dipinti_b, dipinti_a);
    ASSERT_EQ(stampe.size(), 1u);
    const plat::PrintResult& r = stampe[0];
    EXPECT_EQ(r.outcome, c.esito) << r.error;
    EXPECT_EQ(r.error, c.errore);
    const fs::path pdf = cartella / "ricevuta_001.pdf";
    EXPECT_EQ(fs::exists(pdf), c.esito == plat::PrintOutcome::SavedAsPdf);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Coda, CodaCupsMuta,
    ::testing::Values(
        CasoMuto{"FromTheStart", Intermediario::Subito, "COLLEGAMENTO AL SERVIZIO DI STAMPA …",
                 false, plat::PrintOutcome::SavedAsPdf, "SERVIZIO DI STAMPA NON RAGGIUNGIBILE"},
        CasoMuto{"FromTheDocument", Intermediario::DalDocumento, "INVIO ALLA STAMPANTE Ufficio …",
                 true, plat::PrintOutcome::Unknown, kIgnoto},
        CasoMuto{"AfterTheServicePrintedIt", Intermediario::SoloIlDocumento,
                 "INVIO ALLA STAMPANTE Ufficio …", false, plat::PrintOutcome::Printed, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CodaCups, WithoutTheDefaultPrinterThePageGoesToNoOtherButToItsPdf) {
    ASSERT_EQ(comando("lpadmin -p Altra -E -v file:///dev/null -m raw"), 0) << leggi(registro);
    ASSERT_EQ(comando("lpadmin -x Ufficio"), 0) << leggi(registro);
    gui::QtPrinter stampante{true, presa};
    const plat::PrintJob job = ricevuta(cartella);
    plat::PrintResult r = stampante.print(job);
    EXPECT_EQ(r.outcome, plat::PrintOutcome::SavedAsPdf) << r.error;
    EXPECT_EQ(r.error, "NESSUNA STAMPANTE PREDEFINITA");
    EXPECT_EQ(r.where, job.pdf_path);
    EXPECT_EQ(lavori("Altra", CUPS_WHICHJOBS_ALL), 0);
    EXPECT_TRUE(leggi(job.pdf_path).starts_with("%PDF"));

    ASSERT_EQ(comando("lpadmin -x Altra"), 0) << leggi(registro);
    r = stampante.print(job);
    EXPECT_EQ(r.outcome, plat::PrintOutcome::SavedAsPdf) << r.error;
    EXPECT_EQ(r.error, "NESSUNA STAMPANTE DISPONIBILE");
}

TEST(ServizioDiStampa, WithNoServiceAnsweringThePageIsSavedAndTheUserToldSoQuickly) {
    gui_test::qt_app();
    const fs::path cartella = fs::temp_directory_path() / ("coda_" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    gui::QtPrinter stampante{true, (cartella / "nessuno.sock").string()};
    const auto inizio = std::chrono::steady_clock::now();
    const plat::PrintResult r = stampante.print(ricevuta(cartella));
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, 6s);
    EXPECT_EQ(r.outcome, plat::PrintOutcome::SavedAsPdf) << r.error;
    EXPECT_EQ(r.error, "SERVIZIO DI STAMPA NON RAGGIUNGIBILE");
    EXPECT_TRUE(leggi(cartella / "ricevuta_001.pdf").starts_with("%PDF"));
    fs::remove_all(cartella);
}

}  // namespace
