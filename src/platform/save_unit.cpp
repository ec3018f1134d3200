#include "platform/save_unit.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folder_lock.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "platform/word_hash.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

SaveUnit* g_open = nullptr;
FileCallHook g_hook;

// A temporary file of ours: "<name>.GA-SALVA-<mark>-<n>.tmp", the mark 16
// hexadecimal digits drawn once per process. No file of the user's is taken
// for one, and no two programs (on two computers, in two process spaces)
// make the same name.
constexpr std::string_view kTempMark = ".GA-SALVA-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kMarkDigits = 16;
// A record names its files by their names in its own folder, so that a data
// folder copied or moved after a crash is finished where it now lies. The
// records of the builds before named them by absolute paths.
constexpr std::string_view kRecordHead = "SALVATAGGIO 2";
constexpr std::string_view kAbsoluteRecordHead = "SALVATAGGIO 1";
constexpr std::string_view kRecordEnd = "FINE ";

bool is_temporary(std::string_view name) {
    const std::size_t mark = name.find(kTempMark);
    if (mark == std::string_view::npos || mark == 0 || !name.ends_with(kTempEnd)) return false;
    const std::size_t from = mark + kTempMark.size();
    if (name.size() < from + kTempEnd.size()) return false;
    const std::string_view rest = name.substr(from, name.size() - from - kTempEnd.size());
    if (rest.size() < kMarkDigits + 2 || rest[kMarkDigits] != '-') return false;
    for (std::size_t i = 0; i < kMarkDigits; ++i)
        if (!((rest[i] >= '0' && rest[i] <= '9') || (rest[i] >= 'a' && rest[i] <= 'f')))
            return false;
    return all_digits(rest.substr(kMarkDigits + 1));
}

// This process's mark, drawn again in a child process.
const std::string& process_mark() {
    static std::string mark;
    static pid_t of = 0;
    if (of != ::getpid()) {
        std::random_device rd;
        const std::uint64_t v = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
                                static_cast<std::uint64_t>(::getpid());
        static const char digits[] = "0123456789abcdef";
        mark.assign(kMarkDigits, '0');
        for (std::size_t i = 0; i < kMarkDigits; ++i) mark[i] = digits[(v >> (4 * i)) & 0xF];
        of = ::getpid();
    }
    return mark;
}

std::string folder_of(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// A path spelt one way ("//" and "/./" dropped) but never reduced by its
// text: "a/b/.." is not "a" when b is no folder, or a link elsewhere; only
// the file system may tell where such a path leads.
std::string key_of(const std::string& path) {
    fs::path key;
    for (const fs::path& part : fs::path(path))
        if (part != ".") key /= part;
    return key.string();
}

std::string record_in(const std::string& folder) {
    return (fs::path(folder) / std::string(kSaveRecordName)).string();
}

std::string record_in_folder_set_aside(const std::string& folder) {
    return (fs::path(folder) / std::string(kSetAsideRecordName)).string();
}

// --- file calls, each open to the test's hand ------------------------------------

bool fail_with(int err) {
    errno = err;
    return false;
}

int open_file(const std::string& path, int flags, mode_t mode = 0) {
    if (const int err = detail::file_call("open", path)) {
        errno = err;
        return -1;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool write_all(int fd, const std::string& path, std::string_view data) {
    if (const int err = detail::file_call("write", path)) return fail_with(err);
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool sync_file(int fd, const std::string& path) {
    if (const int err = detail::file_call("fsync", path)) return fail_with(err);
    return ::fsync(fd) == 0;
}

bool close_file(int fd, const std::string& path) {
    if (const int err = detail::file_call("close", path)) {
        ::close(fd);
        return fail_with(err);
    }
    // After a failed close the descriptor is gone all the same: no retry.
    return ::close(fd) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
    if (const int err = detail::file_call("rename", to)) return fail_with(err);
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool unlink_file(const std::string& path) {
    if (const int err = detail::file_call("unlink", path)) return fail_with(err);
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// The whole file, raw; "" for a missing one. False when it cannot be read,
// also when the read fails or ends before the size the file had when it was
// opened: a file's first part is never taken for all of it.
bool read_all(const std::string& path, std::string& out, struct stat* info = nullptr) {
    out.clear();
    const int verdict = detail::file_call("read", path);
    int fd = -1;
    if (verdict > 0) errno = verdict;
    else
        fd = open_file(path, O_RDONLY);
    if (fd < 0) return errno == ENOENT && !info;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (info) *info = st;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
        const long n =
            detail::read_some(fd, out.data() + got, out.size() - got, got, out.size(), verdict);
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            out.clear();
            return fail_with(err);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got < out.size()) {
        out.clear();
        return fail_with(EIO);
    }
    return true;
}

// A new file holding `bytes`, on disk before it is used. `like`: the file
// whose permissions it takes (the register a rewrite replaces, the source of
// a copy), before a byte is written, so that a register only its owner may
// read never lies open to others meanwhile; `times`: a copy takes the
// source's time besides.
bool write_temporary(const std::string& temp, std::string_view bytes, const struct stat* like,
                     bool times = false) {
    const int fd = open_file(temp, O_WRONLY | O_CREAT | O_EXCL, like ? 0600 : 0666);
    if (fd < 0) return false;
    bool ok = !like || ::fchmod(fd, like->st_mode & 07777) == 0;
    ok = ok && write_all(fd, temp, bytes);
    if (ok && like && times) {
        const timespec at[2] = {like->st_atim, like->st_mtim};
        ok = ::futimens(fd, at) == 0;
    }
    ok = ok && sync_file(fd, temp);
    ok = close_file(fd, temp) && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// A register the program does not rewrite: a symbolic link (its file lies
// elsewhere, and a rename would put a plain file in the link's place) or a
// file nobody may write (made read-only by the agency). `st`: its `lstat`.
bool refused(const struct stat& st) {
    return S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0);
}

std::uint64_t checksum(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// --- what the program read of each register --------------------------------------

struct AsRead {
    bool readable = true;
    std::uint64_t size = 0;
    ContentSum sum;
    struct stat info {};  // st_ino 0: not known, the bytes are compared
};
std::mutex g_read_mutex;  // the tables are loaded on several threads at once
std::map<std::string, AsRead> g_read;

// The file was not written since `was`: a write changes its time of change,
// which no tool sets back.
bool same_state(const struct stat& was, const struct stat& now) {
    return was.st_ino != 0 && was.st_dev == now.st_dev && was.st_ino == now.st_ino &&
           was.st_size == now.st_size && was.st_mtim.tv_sec == now.st_mtim.tv_sec &&
           was.st_mtim.tv_nsec == now.st_mtim.tv_nsec && was.st_ctim.tv_sec == now.st_ctim.tv_sec &&
           was.st_ctim.tv_nsec == now.st_ctim.tv_nsec;
}

// `only_known`: a file the program never read as a register stays unchecked.
void remember(const std::string& path, const AsRead& a, bool only_known) {
    const std::lock_guard lock(g_read_mutex);
    const std::string key = key_of(path);
    if (!only_known) g_read[key] = a;
    else if (auto it = g_read.find(key); it != g_read.end())
        it->second = a;
}

// A register the program wrote holds these bytes now. `settled`: the write
// is done, the file's state is taken for them (else they are compared).
void remember_written(const std::string& path, std::string_view bytes, bool settled) {
    AsRead a;
    a.size = bytes.size();
    a.sum.add(bytes);
    if (!settled || ::lstat(path.c_str(), &a.info) != 0 ||
        static_cast<std::uint64_t>(a.info.st_size) != a.size)
        a.info = {};
    remember(path, a, true);
}

enum class AsFound { as_read, changed, unread };

// Whether the file at `path` still holds what the program read (or wrote)
// of it. A missing file is an empty one; something that is no file is left
// to the write, which refuses it.
AsFound found_as_read(const std::string& path) {
    AsRead known;
    {
        const std::lock_guard lock(g_read_mutex);
        auto it = g_read.find(key_of(path));
        if (it == g_read.end()) return AsFound::as_read;
        known = it->second;
    }
    if (!known.readable) return AsFound::unread;
    struct stat now {};
    if (::lstat(path.c_str(), &now) != 0) {
        if (errno != ENOENT) return AsFound::unread;
        return known.size == 0 ? AsFound::as_read : AsFound::changed;
    }
    if (!S_ISREG(now.st_mode)) return AsFound::as_read;
    if (static_cast<std::uint64_t>(now.st_size) != known.size) return AsFound::changed;
    if (same_state(known.info, now)) return AsFound::as_read;
    std::string bytes;
    if (!read_all(path, bytes, &known.info)) return AsFound::unread;
    ContentSum sum;
    sum.add(bytes);
    if (bytes.size() != known.size || sum.value() != known.sum.value()) return AsFound::changed;
    remember(path, known, true);  // only touched: its new state is the same bytes
    return AsFound::as_read;
}

// --- the save lock of a folder ------------------------------------------------------

// A folder's save lock, taken once per process however often it is asked
// for (a recovery inside a commit), the folder known by its device and node
// (two spellings of one folder are one lock).
struct HeldLock {
    dev_t dev;
    ino_t ino;
    int fd;
    int count;
};
std::vector<HeldLock> g_locks;

class SaveLock {
public:
    explicit SaveLock(const std::string& folder)
        : path_(folder + "/" + std::string(kSaveLockFileName)) {
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0) return;
        for (HeldLock& h : g_locks)
            if (h.dev == st.st_dev && h.ino == st.st_ino) {
                ++h.count;
                dev_ = st.st_dev;
                ino_ = st.st_ino;
                ok_ = true;
                return;
            }
        const int fd = open_file(path_, O_RDWR | O_CREAT, 0666);
        if (fd < 0) return;
        // Another program's save there takes a moment; one that does not end
        // (a folder that hangs) is a failed save, not a hung program.
        for (int i = 0;; ++i) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK || i >= 300) {
                ::close(fd);
                return;
            }
            ::usleep(50'000);
        }
        g_locks.push_back({st.st_dev, st.st_ino, fd, 1});
        dev_ = st.st_dev;
        ino_ = st.st_ino;
        ok_ = true;
    }
    ~SaveLock() {
        if (!ok_) return;
        for (std::size_t i = 0; i < g_locks.size(); ++i)
            if (g_locks[i].dev == dev_ && g_locks[i].ino == ino_ && --g_locks[i].count == 0) {
                ::close(g_locks[i].fd);
                g_locks.erase(g_locks.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    bool ok_ = false;
};

// --- the redo record ---------------------------------------------------------------

// A field of the record: its length, a colon, its bytes (a path may hold any
// character but the record's own line end is never mistaken for one).
void put_field(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

bool take_field(std::string_view& in, std::string& field) {
    const std::size_t colon = in.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 9) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (in[i] < '0' || in[i] > '9') return false;
    const std::size_t n = std::stoul(std::string(in.substr(0, colon)));
    if (in.size() < colon + 1 + n) return false;
    field.assign(in.substr(colon + 1, n));
    in.remove_prefix(colon + 1 + n);
    return true;
}

bool take_number(std::string_view& in, std::uint64_t& n) {
    std::size_t i = 0;
    while (i < in.size() && i < 20 && in[i] >= '0' && in[i] <= '9') ++i;
    if (i == 0) return false;
    try {
        n = std::stoull(std::string(in.substr(0, i)));
    } catch (...) {
        return false;
    }
    in.remove_prefix(i);
    return true;
}

// One rename of a save; the size and checksum of the new content tell, once
// the temporary file is gone, whether its register holds it.
struct Rename {
    std::string temp, path;
    std::uint64_t size = 0, sum = 0;
    bool checked = true;
};

// A folder as a path without its closing separator.
fs::path folder_path(const std::string& folder) {
    fs::path p = fs::path(key_of(folder));
    return p.has_filename() ? p : p.parent_path();
}

// `path` named from `folder`, where the record lies.
std::string name_in(const std::string& folder, const std::string& path) {
    return fs::path(key_of(path)).lexically_relative(folder_path(folder)).string();
}

// A record's name of a file, as a path in the record's folder; empty when it
// names a file elsewhere, which is never followed there (the folder may be
// a copy, the other place its original). An absolute name, of the builds
// before, is taken as the file of that name in the record's folder.
std::string path_in(const std::string& folder, const std::string& name, bool absolute) {
    if (name.empty()) return {};
    const fs::path base = folder_path(folder);
    if (absolute) {
        const fs::path file = fs::path(name).filename();
        return file.empty() || !fs::path(name).is_absolute() ? std::string()
                                                             : (base / file).string();
    }
    const fs::path rel = fs::path(name).lexically_normal();
    if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return {};
    return (base / rel).string();
}

std::string record_text(const std::string& folder, const std::vector<Rename>& renames) {
    std::string body(kRecordHead);
    body += '\n';
    for (const Rename& r : renames) {
        body += "R ";
        put_field(body, name_in(folder, r.temp));
        body += ' ';
        put_field(body, name_in(folder, r.path));
        body += ' ' + std::to_string(r.size) + ' ' + std::to_string(r.sum) + '\n';
    }
    return body + std::string(kRecordEnd) + std::to_string(renames.size()) + " " +
           std::to_string(checksum(body)) + "\n";
}

struct Record {
    enum State { torn, ours, foreign } state = torn;
    std::vector<Rename> renames;
};

// A record is whole when its last line ("FINE <n> <checksum>") holds the
// checksum of all before it; a whole one this version cannot read was
// written by another version, and its save counted all the same.
Record parse_record(const std::string& folder, std::string_view text) {
    Record out;
    const std::size_t end = text.rfind(kRecordEnd);
    if (end == std::string_view::npos || (end > 0 && text[end - 1] != '\n')) return out;
    const std::string_view body = text.substr(0, end);
    std::string_view tail = text.substr(end + kRecordEnd.size());
    if (!tail.ends_with("\n")) return out;
    const auto fields = split(tail.substr(0, tail.size() - 1), " ");
    if (fields.size() != 2 || fields[1] != std::to_string(checksum(body))) return out;

    out.state = Record::foreign;
    const bool absolute = body.starts_with(std::string(kAbsoluteRecordHead) + "\n");
    if (!absolute && !body.starts_with(std::string(kRecordHead) + "\n")) return out;
    std::string_view rest = body.substr(kRecordHead.size() + 1);
    std::vector<Rename> renames;
    while (!rest.empty()) {
        Rename r;
        if (!rest.starts_with("R ")) return out;
        rest.remove_prefix(2);
        if (!take_field(rest, r.temp) || !rest.starts_with(" ")) return out;
        rest.remove_prefix(1);
        if (!take_field(rest, r.path)) return out;
        r.temp = path_in(folder, r.temp, absolute);
        r.path = path_in(folder, r.path, absolute);
        if (r.temp.empty() || r.path.empty()) return out;
        // A record of the builds before the checksums: its renames are
        // taken for done once their temporary file is gone, as they did.
        if (rest.starts_with("\n")) {
            r.checked = false;
            rest.remove_prefix(1);
            renames.push_back(std::move(r));
            continue;
        }
        if (!rest.starts_with(" ")) return out;
        rest.remove_prefix(1);
        if (!take_number(rest, r.size) || !rest.starts_with(" ")) return out;
        rest.remove_prefix(1);
        if (!take_number(rest, r.sum) || !rest.starts_with("\n")) return out;
        rest.remove_prefix(1);
        renames.push_back(std::move(r));
    }
    if (fields[0] != std::to_string(renames.size())) return out;
    out.state = Record::ours;
    out.renames = std::move(renames);
    return out;
}

// Does what is still to rename and makes it lasting. A rename whose
// temporary file is gone is done only when its register holds the new
// content: a temporary removed by another hand is no rename. False, with the
// first file that could not be written in `failed`, when one is not done.
bool do_renames(const std::vector<Rename>& renames, std::string* failed,
                bool* renamed_now = nullptr) {
    bool all = true;
    auto not_done = [&](const std::string& path) {
        if (all && failed) *failed = path;
        all = false;
    };
    std::set<std::string> folders;
    for (const Rename& r : renames) {
        folders.insert(folder_of(r.path));
        struct stat st {};
        if (::lstat(r.temp.c_str(), &st) == 0) {
            if (!rename_file(r.temp, r.path)) not_done(r.path);
            else if (renamed_now)
                *renamed_now = true;
            continue;
        }
        std::string now;
        if (errno != ENOENT || (r.checked && (!read_all(r.path, now) || now.size() != r.size ||
                                              checksum(now) != r.sum)))
            not_done(r.path);
    }
    for (const std::string& f : folders)
        if (!detail::sync_folder(f)) not_done(f);
    return all;
}

}  // namespace

namespace detail {

int file_call(std::string_view call, const std::string& path) {
    return g_hook ? g_hook(call, path) : 0;
}

long read_some(int fd, char* into, std::size_t n, std::size_t at, std::size_t size, int verdict) {
    if (verdict == kReadBreaksOff || verdict == kReadEndsEarly) {
        const std::size_t half = size / 2;
        if (at >= half) {
            if (verdict == kReadEndsEarly) return 0;
            errno = EIO;
            return -1;
        }
        n = std::min(n, half - at);
    }
    for (;;) {
        const ssize_t got = ::read(fd, into, n);
        if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
}

bool sync_folder(const std::string& folder) {
    const int fd = open_file(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = sync_file(fd, folder);
    ::close(fd);
    return ok;
}

}  // namespace detail

void set_file_call_hook(FileCallHook hook) { g_hook = std::move(hook); }

void ContentSum::add(std::string_view bytes) {
    // The same words whatever blocks the bytes come in: a word begun in the
    // block before is made up first.
    for (; held_ > 0 && !bytes.empty(); bytes.remove_prefix(1)) {
        tail_ |= std::uint64_t{static_cast<unsigned char>(bytes[0])} << (8 * held_);
        if (++held_ == 8) {
            h_ = hash_word(h_, tail_);
            tail_ = 0;
            held_ = 0;
        }
    }
    const std::size_t whole = bytes.size() - bytes.size() % 8;
    h_ = hash_words(h_, bytes.substr(0, whole));
    for (const char c : bytes.substr(whole))
        tail_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * held_++);
}

std::uint64_t ContentSum::value() const { return (held_ > 0 ? hash_word(h_, tail_) : h_) ^ held_; }

void remember_read(const std::string& path, std::uint64_t size, const ContentSum& sum,
                   const struct stat& info) {
    AsRead a;
    a.size = size;
    a.sum = sum;
    if (static_cast<std::uint64_t>(info.st_size) == size) a.info = info;
    remember(path, a, false);
}

void forget_reads() {
    const std::lock_guard lock(g_read_mutex);
    g_read.clear();
}

bool read_failed(const std::string& path) {
    const std::lock_guard lock(g_read_mutex);
    auto it = g_read.find(key_of(path));
    return it != g_read.end() && !it->second.readable;
}

void remember_unreadable(const std::string& path) {
    AsRead a;
    a.readable = false;
    remember(path, a, false);
}

bool is_program_work_file(std::string_view name) {
    return is_lock_file(name) || iequals(name, kSaveRecordName) ||
           iequals(name, kSetAsideRecordName) || is_temporary(name);
}

std::string temporary_name_for(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTempMark) + process_mark() + "-" + std::to_string(counter++) +
           std::string(kTempEnd);
}

namespace {

// A line as a register holds it on disk: Windows-1252, closed by CR LF.
void add_record_line(std::string& out, std::string_view line) {
    append_cp1252(out, line);
    out += "\r\n";
}

// A whole register's bytes, made at their size at once: megabytes at ten
// thousand records, grown line by line, would be copied over and over.
std::string record_bytes(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) add_record_line(bytes, line);
    return bytes;
}

// The temporary file `temp` renamed over `path`, lasting: the folder is
// synced after the rename, so that a power cut cannot undo a save the user is
// told of. When the sync fails the save failed: the old register (kept
// meanwhile under a second name) is put back, or a register that was not
// there is removed. When neither can be done, the new register stands, and
// the caller says so: told "not saved", the user would do it again.
Outcome put_in_place(const std::string& temp, const std::string& path) {
    struct stat st {};
    const bool existed = ::lstat(path.c_str(), &st) == 0;
    std::string old;
    if (existed) {
        old = temporary_name_for(path);
        if (detail::file_call("link", old) != 0 || ::link(path.c_str(), old.c_str()) != 0)
            old.clear();  // a folder without hard links: the sync is trusted
    }
    if (!rename_file(temp, path)) {
        ::unlink(temp.c_str());
        if (!old.empty()) ::unlink(old.c_str());
        return Outcome::not_written;
    }
    if (detail::sync_folder(folder_of(path))) {
        // A copy of the old register left behind is removed at the next start.
        if (!old.empty()) unlink_file(old);
        return Outcome::written;
    }
    if (old.empty())
        return !existed && unlink_file(path) ? Outcome::not_written : Outcome::written_unsynced;
    if (rename_file(old, path)) {
        detail::sync_folder(folder_of(path));
        return Outcome::not_written;
    }
    // The old register could not be put back. Its copy and the register
    // being two files tells that the new one stands; the copy is then only
    // a leftover.
    struct stat kept {
    }, now{};
    if (::lstat(old.c_str(), &kept) == 0 && ::lstat(path.c_str(), &now) == 0 &&
        (kept.st_dev != now.st_dev || kept.st_ino != now.st_ino)) {
        unlink_file(old);
        return Outcome::written_unsynced;
    }
    return Outcome::unknown;
}

// A register replaced by these bytes, under its folder's save lock.
Outcome rewrite_bytes(const std::string& path, const std::string& data) {
    const SaveLock lock(folder_of(path));
    if (!lock.ok()) return Outcome::not_written;
    // Another program's save left to finish there may rename over this
    // register yet: nothing is written until it is finished.
    struct stat st {};
    if (::lstat(record_in(folder_of(path)).c_str(), &st) == 0 || errno != ENOENT) {
        errno = EBUSY;
        return Outcome::not_written;
    }
    if (const AsFound found = found_as_read(path); found != AsFound::as_read)
        return found == AsFound::changed ? Outcome::changed : Outcome::unread;
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists && refused(st)) return Outcome::refused;
    const std::string temp = temporary_name_for(path);
    // On disk before the rename, so that a crash leaves the old or the new
    // register, never an empty one; with the register's own permissions.
    if (!write_temporary(temp, data, exists && S_ISREG(st.st_mode) ? &st : nullptr))
        return Outcome::not_written;
    const Outcome put = put_in_place(temp, path);
    if (put == Outcome::written || put == Outcome::written_unsynced)
        remember_written(path, data, true);
    return put;
}

// True when the new content stands; the outcome itself for who asks.
bool stands(Outcome result, Outcome* outcome) {
    if (outcome) *outcome = result;
    return result == Outcome::written || result == Outcome::written_unsynced;
}

}  // namespace

// --- one file at a time ----------------------------------------------------------

bool rewrite_lines(const std::string& path, const std::vector<std::string>& lines,
                   Outcome* outcome) {
    return stands(rewrite_bytes(path, record_bytes(lines)), outcome);
}

bool rewrite_record_text(const std::string& path, std::string_view text, Outcome* outcome) {
    return stands(rewrite_bytes(path, utf8_to_cp1252(text)), outcome);
}

bool replace_file(const std::string& path, std::string_view bytes) {
    return stands(rewrite_bytes(path, std::string(bytes)), nullptr);
}

bool append_line(const std::string& path, std::string_view line, Outcome* outcome) {
    if (outcome) *outcome = Outcome::not_written;
    // The line goes after what the program read, never after another hand's.
    if (const AsFound found = found_as_read(path); found != AsFound::as_read)
        return stands(found == AsFound::changed ? Outcome::changed : Outcome::unread, outcome);
    if (struct stat was{}; ::lstat(path.c_str(), &was) == 0 && refused(was))
        return stands(Outcome::refused, outcome);
    const int fd = open_file(path, O_RDWR | O_APPEND | O_CREAT, 0666);
    if (fd < 0) return false;

    // The size before the append: a write that fails part-way (a full disk)
    // is cut back to it, so the file never keeps half a line that the next
    // append would close into a record of its own.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    std::string data;
    // A last line written without its end (by hand, by another program) would
    // otherwise be glued to the new one; it is closed first.
    if (st.st_size > 0) {
        char last = 0;
        if (::pread(fd, &last, 1, st.st_size - 1) != 1) {
            ::close(fd);
            return false;
        }
        if (last != '\n') data += "\r\n";
    }
    add_record_line(data, line);
    // On disk before it counts as written: a failure the disk reports only
    // at the flush is cut back like any other.
    Outcome result = Outcome::written;
    if (!write_all(fd, path, data) || !sync_file(fd, path)) {
        int r = -1;
        if (detail::file_call("truncate", path) == 0) do {
                r = ::ftruncate(fd, st.st_size);
            } while (r != 0 && errno == EINTR);
        // Not cut back: the file's size tells whether it holds the whole line
        // (on disk or not) or only part of it.
        struct stat now {};
        if (r == 0) result = Outcome::not_written;
        else if (::fstat(fd, &now) != 0)
            result = Outcome::unknown;
        else if (now.st_size == st.st_size)
            result = Outcome::not_written;
        else if (now.st_size == st.st_size + static_cast<off_t>(data.size()))
            result = Outcome::written_unsynced;
        else
            result = Outcome::unknown;
    }
    if (result == Outcome::written || result == Outcome::written_unsynced) {
        const std::lock_guard lock(g_read_mutex);
        if (auto it = g_read.find(key_of(path)); it != g_read.end()) {
            it->second.size += data.size();
            it->second.sum.add(data);
            if (::fstat(fd, &it->second.info) != 0 ||
                static_cast<std::uint64_t>(it->second.info.st_size) != it->second.size)
                it->second.info = {};
        }
    }
    // A close that fails after the sync loses nothing: the line is on disk.
    close_file(fd, path);
    return stands(result, outcome);
}

// --- the unit --------------------------------------------------------------------

SaveUnit::SaveUnit() { g_open = this; }

SaveUnit::~SaveUnit() {
    if (g_open == this) g_open = nullptr;
    if (!committed_) remove_temporaries();
}

SaveUnit* SaveUnit::open_unit() { return g_open; }

SaveUnit::File& SaveUnit::file(const std::string& path) {
    const std::string key = key_of(path);
    auto [it, nuovo] = files_.try_emplace(key);
    if (nuovo) order_.push_back(key);
    return it->second;
}

void SaveUnit::rewrite(const std::string& path, const std::vector<std::string>& lines) {
    File& f = file(path);
    f.bytes = record_bytes(lines);
    f.copy_source.clear();
}

void SaveUnit::rewrite_text(const std::string& path, std::string_view text) {
    File& f = file(path);
    f.bytes = utf8_to_cp1252(text);
    f.copy_source.clear();
}

bool SaveUnit::append(const std::string& path, std::string_view line) {
    std::string now;
    if (const std::string* p = pending(path)) now = *p;
    else if (!read_all(path, now))
        return false;
    File& f = file(path);
    f.bytes = std::move(now);
    // A last line written without its end (by hand, by another program)
    // would otherwise be glued to the new one.
    if (!f.bytes.empty() && f.bytes.back() != '\n') f.bytes += "\r\n";
    add_record_line(f.bytes, line);
    return true;
}

bool SaveUnit::copy_from(const std::string& path, const std::string& source, bool writable) {
    std::string bytes;
    struct stat st {};
    if (!read_all(source, bytes, &st)) return false;
    File& f = file(path);
    f.bytes = std::move(bytes);
    f.copy_source = source;
    f.writable = writable;
    return true;
}

const std::string* SaveUnit::pending(const std::string& path) const {
    auto it = files_.find(key_of(path));
    return it == files_.end() ? nullptr : &it->second.bytes;
}

std::vector<std::string> SaveUnit::paths() const { return order_; }

void SaveUnit::remove_temporaries() {
    for (auto& [path, f] : files_) {
        if (f.temp.empty()) continue;
        ::unlink(f.temp.c_str());
        f.temp.clear();
    }
}

SaveUnit::Result SaveUnit::commit(std::string* failed) {
    if (committed_) return Result::done;
    committed_ = true;
    if (g_open == this) g_open = nullptr;
    if (order_.empty()) return Result::done;

    auto not_written = [&](const std::string& path) {
        if (failed) *failed = path;
        remove_temporaries();
        return Result::not_written;
    };

    // The record lies with the files it renames, in the folder of the first
    // one; no other program saves into these folders until this save ends.
    std::set<std::string> folders;
    for (const std::string& path : order_) folders.insert(folder_of(path));
    record_folder_ = folder_of(order_[0]) + "/";
    const std::string record = record_in(record_folder_);
    std::vector<std::unique_ptr<SaveLock>> locks;
    for (const std::string& f : folders) {
        locks.push_back(std::make_unique<SaveLock>(f));
        if (!locks.back()->ok()) return not_written(locks.back()->path());
    }
    // A save of before still to finish there goes first: this one was made
    // from files that are not yet as that save leaves them.
    for (const std::string& f : folders) {
        struct stat st {};
        if (::lstat(record_in(f).c_str(), &st) == 0 || errno != ENOENT) {
            record_folder_ = f + "/";
            if (failed) *failed = record_in(f);
            return Result::earlier_save;
        }
    }
    // A register another hand changed since the program read it would lose
    // that hand's lines; one the program could not read, all of its own. A
    // copy replaces its file by intent.
    for (const std::string& path : order_) {
        if (!files_[path].copy_source.empty()) continue;
        const AsFound found = found_as_read(path);
        if (found == AsFound::as_read) continue;
        if (failed) *failed = path;
        return found == AsFound::changed ? Result::changed : Result::unread;
    }

    // The new contents, each on disk beside its register. A register that is
    // no file (a folder in its place) could not be renamed over once the
    // save counts: the save stops here.
    std::vector<Rename> renames;
    for (const std::string& path : order_) {
        File& f = files_[path];
        struct stat now {};
        const bool exists = ::lstat(path.c_str(), &now) == 0;
        const bool copy = !f.copy_source.empty();
        // A copy replaces a read-only file by intent, never a link.
        if (exists && (copy ? S_ISLNK(now.st_mode) : refused(now))) {
            if (failed) *failed = path;
            remove_temporaries();
            return Result::refused;
        }
        if (exists && !S_ISREG(now.st_mode)) return not_written(path);
        struct stat like = now;
        if (copy) {
            if (::stat(f.copy_source.c_str(), &like) != 0) return not_written(path);
            if (f.writable) like.st_mode |= S_IWUSR;
        }
        const std::string temp = temporary_name_for(path);
        if (!write_temporary(temp, f.bytes, copy || exists ? &like : nullptr, copy))
            return not_written(path);
        f.temp = temp;
        renames.push_back({temp, path, f.bytes.size(), checksum(f.bytes)});
    }

    if (renames.size() == 1) {
        // One file needs no record: its rename is the whole save.
        const Outcome put = put_in_place(renames[0].temp, renames[0].path);
        files_[order_[0]].temp.clear();
        if (put == Outcome::written || put == Outcome::written_unsynced)
            remember_written(order_[0], files_[order_[0]].bytes, true);
        if (put == Outcome::written) return Result::done;
        if (failed) *failed = renames[0].path;
        if (put == Outcome::not_written) return Result::not_written;
        return put == Outcome::written_unsynced ? Result::unsynced : Result::unknown;
    }

    // The temporary files' names must outlast a power cut before the record
    // that names them does: the record's own folder too, as one sync after
    // both names were made would keep them in no set order.
    for (const std::string& f : folders)
        if (!detail::sync_folder(f)) return not_written(order_[0]);
    const std::string record_temp = temporary_name_for(record);
    if (!write_temporary(record_temp, record_text(record_folder_, renames), nullptr))
        return not_written(record);
    if (!rename_file(record_temp, record)) {
        ::unlink(record_temp.c_str());
        return not_written(record);
    }
    // Whether the record outlasts a power cut is unknown: without it the
    // save never happened, and the temporary files go with it. A record
    // that cannot be taken back counts.
    if (!detail::sync_folder(folder_of(record)) && unlink_file(record)) return not_written(record);

    // The save counts from here on: its temporary files stay until the
    // record that names them is finished.
    for (auto& [path, f] : files_) f.temp.clear();
    std::string missing;
    // One more try; what is still left is finished at the next save or start.
    const bool renamed = do_renames(renames, &missing) || do_renames(renames, &missing);
    for (const std::string& path : order_) remember_written(path, files_[path].bytes, renamed);
    if (!renamed) {
        if (failed) *failed = missing;
        return Result::to_complete;
    }
    // The record is this save's own (the folder's lock kept every other
    // save out), tried once more like the renames. One still left names
    // only done renames: whoever finds it next removes it and changes nothing.
    if (unlink_file(record) || unlink_file(record)) detail::sync_folder(folder_of(record));
    else
        record_left_ = true;
    return Result::done;
}

// --- at the start ----------------------------------------------------------------

Recovery complete_interrupted_save(const std::string& folder, std::string* failed,
                                   std::vector<std::string>* renamed) {
    const std::string record = record_in(folder);
    auto stays = [&](Recovery why, const std::string& path) {
        if (failed) *failed = path;
        return why;
    };
    struct stat st {};
    if (::lstat(record.c_str(), &st) != 0)
        return errno == ENOENT ? Recovery::none : stays(Recovery::failed, record);
    if (!S_ISREG(st.st_mode)) return stays(Recovery::blocked, record);
    const SaveLock lock(folder_of(record));
    if (!lock.ok()) return stays(Recovery::failed, lock.path());
    // Another program sharing the folder may have finished it meanwhile.
    if (::lstat(record.c_str(), &st) != 0)
        return errno == ENOENT ? Recovery::none : stays(Recovery::failed, record);
    std::string text;
    if (!read_all(record, text)) return stays(Recovery::failed, record);
    Record r = parse_record(folder, text);
    if (r.state == Record::foreign) return stays(Recovery::foreign, record);
    if (r.state == Record::torn) {
        // Never whole, so never committed: the registers are all old.
        if (!unlink_file(record)) return stays(Recovery::failed, record);
        detail::sync_folder(folder_of(record));
        return Recovery::discarded;
    }
    if (renamed)
        for (const Rename& x : r.renames) renamed->push_back(x.path);
    // A temporary file gone while its register still holds its old content
    // is a rename never done; with no rename done at all, the save never
    // reached the disk whole (a power cut before its names did): nothing of
    // it is renamed, and its record is set aside.
    bool lost = false, done = false;
    for (const Rename& x : r.renames) {
        struct stat t {};
        if (!x.checked || ::lstat(x.temp.c_str(), &t) == 0 || errno != ENOENT) continue;
        std::string now;
        if (!read_all(x.path, now)) return stays(Recovery::failed, x.path);
        (now.size() == x.size && checksum(now) == x.sum ? done : lost) = true;
    }
    if (lost && !done) {
        if (!rename_file(record, record_in_folder_set_aside(folder)))
            return stays(Recovery::failed, record);
        detail::sync_folder(folder_of(record));
        return Recovery::set_aside;
    }
    std::string missing;
    bool renamed_now = false;
    if (!do_renames(r.renames, &missing, &renamed_now)) return stays(Recovery::failed, missing);
    if (!unlink_file(record)) return stays(Recovery::failed, record);
    detail::sync_folder(folder_of(record));
    return renamed_now ? Recovery::completed : Recovery::cleared;
}

void remove_leftover_temporaries(const std::string& folder) {
    auto temporaries = [&] {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type;
            if (is_temporary(it->path().filename().string()) && it->is_regular_file(type))
                found.push_back(it->path());
        }
        return found;
    };
    // A folder without any is left as it is, its save lock not even made.
    if (temporaries().empty()) return;
    const std::string record = record_in(folder);
    const SaveLock lock(folder_of(record));
    if (!lock.ok()) return;
    // The temporary files a record still names are the save it has to
    // finish; a record that cannot be read may name any of them.
    std::set<std::string> named;
    struct stat st {};
    if (::lstat(record.c_str(), &st) == 0 || errno != ENOENT) {
        std::string text;
        if (!S_ISREG(st.st_mode) || !read_all(record, text)) return;
        const Record r = parse_record(folder, text);
        if (r.state != Record::ours) return;
        for (const Rename& x : r.renames) named.insert(key_of(x.temp));
    }
    for (const fs::path& temp : temporaries())
        if (!named.contains(key_of(temp.string()))) unlink_file(temp.string());
}

bool copy_file_synced(const std::string& source, const std::string& target, bool writable) {
    std::string bytes;
    struct stat like {};
    if (!read_all(source, bytes, &like)) return false;
    if (writable) like.st_mode |= S_IWUSR;
    const std::string temp = temporary_name_for(target);
    if (!write_temporary(temp, bytes, &like, true)) return false;
    if (rename_file(temp, target)) return true;
    ::unlink(temp.c_str());
    return false;
}

bool sync_folder(const std::string& folder) { return detail::sync_folder(folder); }

struct HeldSaveLock::Held {
    SaveLock lock;
};

HeldSaveLock::HeldSaveLock(const std::string& folder) : held_(new Held{SaveLock(folder)}) {}
HeldSaveLock::~HeldSaveLock() = default;
bool HeldSaveLock::ok() const { return held_->lock.ok(); }

}  // namespace plat
