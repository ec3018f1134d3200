/*
 * Reads a print template written as keyword lines (sheet, page, margins, font, columns, rows,
 * styles, merges, frames, cell texts), checks a print job against it, lays the job's cells out on
 * the template's grid in device units and paints them. QtPrinter::print and save_pdf both go
 * through deliver: template_for reads and checks the template, pdf_document paints every page into
 * a PDF held in memory, and those bytes are then either written by save_document or handed to the
 * print service on a worker thread by invia_aspettando. The service's answer picks the result, and
 * some answers fall back to saving the file. While that thread runs, SoloLaScatola swallows the
 * input of every window except the wait box ScatolaAttesa. paint_page calls lay_out itself, for
 * the painter's own device, so the layout always matches that device's resolution.
 */
#include "gui/stampa.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <thread>

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include "gui/coda_stampa.h"
#include "gui/convert.h"
#include "platform/record_file.h"

namespace gui {

namespace {

// Upper bounds for column and row numbers. column_number and cell_address stop as soon as a
// running total passes them, which also keeps the totals far from int overflow; read_template
// limits RIGHE by kMaxRows as well.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 100000;
// Room between a cell's border and its text.
constexpr double kPadXmm = 0.8, kPadYmm = 0.4;
// Frame line thickness in millimetres; paint_page turns it into device units with the device's
// horizontal resolution.
constexpr double kFrameMm = 0.25;
// Pictures are taken at their size on a 96-dot-an-inch screen, as a
// spreadsheet inserts them.
constexpr double kPictureDpi = 96.0;

// Used for case-insensitive keyword matching. Each char goes to toupper as unsigned char, because
// a negative char value would be undefined there.
std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Only space and tab count as blanks; a carriage return is dropped only at a line's end, by
// trim_view.
bool blank(char c) { return c == ' ' || c == '\t'; }

// Also drops a trailing '\r', so a file with CRLF line ends parses like one with LF ends.
std::string_view trim_view(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The first word of s, and s after it and the blanks that follow.
std::pair<std::string_view, std::string_view> first_word(std::string_view s) {
    // For example, "A   12,5" gives "A" and "12,5". With no blank, the word is the whole of s and
    // the rest is empty.
    std::size_t i = 0;
    while (i < s.size() && !blank(s[i])) ++i;
    std::string_view word = s.substr(0, i);
    while (i < s.size() && blank(s[i])) ++i;
    return {word, s.substr(i)};
}

// Empty or all-blank input gives an empty vector.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = trim_view(s)).empty()) {
        auto [w, rest] = first_word(s);
        out.push_back(w);
        s = rest;
    }
    return out;
}

// "4.5" or "4,5".
std::optional<double> number(std::string_view s) {
    // The text is copied so that the comma can be replaced. from_chars must consume all of it, so
    // "4,5mm" or "" gives nullopt; a leading minus is accepted here and rejected by the callers
    // that need it.
    std::string t(s);
    std::replace(t.begin(), t.end(), ',', '.');
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

// Column letters ("A", "AB") to their number.
std::optional<int> column_number(std::string_view s) {
    // Bijective base 26: "A" is 1, "Z" is 26, "AA" is 27. Trace for "AB": 0*26+1 = 1, then 1*26+2
    // = 28. Any non-letter, or a total above kMaxColumns, gives nullopt.
    if (s.empty()) return std::nullopt;
    int c = 0;
    for (char ch : s) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) return std::nullopt;
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ch)) - 'A' + 1);
        if (c > kMaxColumns) return std::nullopt;
    }
    return c;
}

// The inverse of column_number. Trace for 28: (27 % 26) = 1 gives 'B', c becomes 27/26 = 1, which
// gives 'A' in front, so "AB". Zero or a negative column gives "".
std::string column_letters(int column) {
    std::string letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters;
}

// The template's font family, with a sans-serif hint for when that family is missing. A style's
// size is used only when it is positive, otherwise the template's size.
QFont font_for(const PrintTemplate& tpl, const CellStyle& st) {
    QFont f(qt_text(tpl.font));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(st.points > 0 ? st.points : tpl.points);
    f.setBold(st.bold);
    f.setItalic(st.italic);
    f.setUnderline(st.underline);
    return f;
}

// align 1 is right and 2 is centred; any other value is left. Text always wraps and is centred
// vertically in its box.
int text_flags(const CellStyle& st) {
    const int h = st.align == 1 ? Qt::AlignRight : st.align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    return Qt::TextWordWrap | Qt::AlignVCenter | h;
}

// The template path heads every error, separated from the reason by a '\r'.
std::string error_for(const plat::PrintJob& job, const std::string& reason) {
    return "MODELLO DI STAMPA " + job.template_path + ":\r" + reason;
}

}  // namespace

// --- the template ---------------------------------------------------------------

CellStyle PrintTemplate::style(int row, int column) const {
    // Rules are applied in file order, field by field, and only the fields a rule sets. So "STILE
    // A1:C3 12" then "STILE A1 GRASSETTO" leaves A1 bold at 12 points. A cell no rule covers gets
    // a default CellStyle.
    CellStyle st;
    for (const StyleRule& r : styles) {
        if (!r.range.contains(row, column)) continue;
        if (r.points) st.points = *r.points;
        if (r.bold) st.bold = *r.bold;
        if (r.italic) st.italic = *r.italic;
        if (r.underline) st.underline = *r.underline;
        if (r.align) st.align = *r.align;
        if (r.indent_mm) st.indent_mm = *r.indent_mm;
    }
    return st;
}

// read_template refuses overlapping merges, so at most one merge can contain a cell.
const CellRange* PrintTemplate::merge_of(int row, int column) const {
    for (const CellRange& m : merges)
        if (m.contains(row, column)) return &m;
    return nullptr;
}

// Letters, then digits; the result is (row, column), so "B12" gives (12, 2). No letters, no
// digits, a letter after a digit, row 0, or a row or column beyond the limits gives nullopt.
std::optional<std::pair<int, int>> cell_address(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    const auto column = column_number(text.substr(0, i));
    if (!column || i == text.size()) return std::nullopt;
    long row = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        row = row * 10 + (text[i] - '0');
        if (row > kMaxRows) return std::nullopt;
    }
    if (row == 0) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(row), *column};
}

// Without a colon, find gives npos and substr(0, npos) is the whole text, so one address makes a
// one-cell range. The corners are sorted, so "C5:A1" becomes rows 1 to 5 and columns 1 to 3.
std::optional<CellRange> cell_range(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto a = cell_address(text.substr(0, colon));
    const auto b = colon == std::string_view::npos ? a : cell_address(text.substr(colon + 1));
    if (!a || !b) return std::nullopt;
    CellRange r{std::min(a->first, b->first), std::min(a->second, b->second),
                std::max(a->first, b->first), std::max(a->second, b->second)};
    return r;
}

// For example, (12, 2) gives "B12".
std::string address_text(int row, int column) {
    return column_letters(column) + std::to_string(row);
}

// Parses line by line, and the first bad line ends parsing with "LINEA n: ..." in *error. Checks
// on the whole file come after the loop and carry no line number. Keywords ignore case; blank
// lines and lines starting with '#' are skipped. Repeating FOGLIO, PAGINA, MARGINI, CARATTERE or
// RIGHE replaces the earlier value.
std::optional<PrintTemplate> read_template(std::string_view text, std::string* error) {
    PrintTemplate t;
    bool have_sheet = false;
    // Widths are kept by column number, so COLONNA lines may come in any order; after the loop
    // they must cover 1 to n without a gap.
    std::map<int, double> columns;
    struct Placed {
        int line;
        CellRange range;
    };
    // The bounds check waits for the end of the file, because RIGHE and COLONNA may come after the
    // lines that use cells.
    std::vector<Placed> placed;  // everything that must lie on the grid
    int line = 0;

    // at 0 marks an error about the whole file, reported without a line number.
    auto fail = [&](int at, const std::string& why) -> std::optional<PrintTemplate> {
        if (error) *error = (at > 0 ? "LINEA " + std::to_string(at) + ": " : std::string()) + why;
        return std::nullopt;
    };

    // A three-byte prefix at the very start is removed, so it does not become part of the first
    // line's keyword.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    // The condition is from <= size, so the text after the last '\n' is always a line, even when
    // empty; an empty last line is then skipped as blank. '\r' stays in raw, which matters for
    // CELLA.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    for (const std::string_view raw : lines) {
        ++line;
        const std::string_view s = trim_view(raw);
        if (s.empty() || s.front() == '#') continue;
        const auto [key_view, rest] = first_word(s);
        const std::string key = upper_ascii(key_view);
        const std::vector<std::string_view> args = words(rest);

        // Appends args[from] to args[from+count-1] to out as numbers. It returns false if there
        // are too few arguments, or if any of them is not a number or is negative.
        auto numbers = [&](std::size_t from, std::size_t count, std::vector<double>& out) {
            if (args.size() < from + count) return false;
            for (std::size_t i = from; i < from + count; ++i) {
                const auto v = number(args[i]);
                if (!v || *v < 0) return false;
                out.push_back(*v);
            }
            return true;
        };
        std::vector<double> v;

        if (key == "FOGLIO") {
            // The name is the rest of the line, trimmed, so it may contain blanks.
            if (rest.empty()) return fail(line, "MANCA IL NOME DEL FOGLIO.");
            t.sheet = std::string(trim_view(rest));
            have_sheet = true;
        } else if (key == "PAGINA") {
            // numbers already refuses negatives; this also refuses zero sizes. Exactly two
            // arguments are allowed.
            if (args.size() != 2 || !numbers(0, 2, v) || v[0] <= 0 || v[1] <= 0)
                return fail(line, "PAGINA VUOLE LARGHEZZA E ALTEZZA IN MILLIMETRI.");
            t.page_width_mm = v[0];
            t.page_height_mm = v[1];
        } else if (key == "MARGINI") {
            // Margins may be zero; whether they leave room on the page is checked after the loop.
            if (args.size() != 4 || !numbers(0, 4, v))
                return fail(line, "MARGINI VUOLE SINISTRO, ALTO, DESTRO E BASSO IN MILLIMETRI.");
            t.margin_left_mm = v[0];
            t.margin_top_mm = v[1];
            t.margin_right_mm = v[2];
            t.margin_bottom_mm = v[3];
        } else if (key == "CARATTERE") {
            // The size comes first and the family is the rest of the line, so a family name may
            // contain blanks; "9,5" is read as 9.5 points.
            const auto [size, family] = first_word(rest);
            const auto p = number(size);
            if (!p || *p <= 0 || trim_view(family).empty())
                return fail(line, "CARATTERE VUOLE LA GRANDEZZA IN PUNTI E IL NOME DEL CARATTERE.");
            t.points = *p;
            t.font = std::string(trim_view(family));
        } else if (key == "COLONNA") {
            // "COLONNA B 25" sets column 2 to 25 mm; repeating a column replaces its width.
            const auto c = args.empty() ? std::nullopt : column_number(args[0]);
            if (!c || args.size() != 2 || !numbers(1, 1, v) || v[0] <= 0)
                return fail(line, "COLONNA VUOLE LA LETTERA E LA LARGHEZZA IN MILLIMETRI.");
            columns[*c] = v[0];
        } else if (key == "RIGHE") {
            const auto n = args.empty() ? std::nullopt : number(args[0]);
            // The count must be a whole number from 1 to kMaxRows. number only checks the value,
            // so "3,0" is taken as 3.
            if (!n || *n < 1 || *n > kMaxRows || *n != static_cast<int>(*n) || args.size() != 2 ||
                !numbers(1, 1, v) || v[0] <= 0)
                return fail(line,
                            "RIGHE VUOLE IL NUMERO DELLE RIGHE E LA LORO ALTEZZA IN MILLIMETRI.");
            t.rows = static_cast<int>(*n);
            t.row_mm = v[0];
        } else if (key == "RIGA") {
            // Gives one row its own height in place of RIGHE's common height. The row is recorded
            // as column 1, so only its row number is checked against the grid.
            const auto r = args.empty() ? std::nullopt : number(args[0]);
            if (!r || *r < 1 || *r != static_cast<int>(*r) || args.size() != 2 ||
                !numbers(1, 1, v) || v[0] <= 0)
                return fail(line,
                            "RIGA VUOLE IL NUMERO DELLA RIGA E LA SUA ALTEZZA IN MILLIMETRI.");
            t.row_height_mm[static_cast<int>(*r)] = v[0];
            placed.push_back({line, CellRange{static_cast<int>(*r), 1, static_cast<int>(*r), 1}});
        } else if (key == "STILE") {
            const auto range = args.empty() ? std::nullopt : cell_range(args[0]);
            if (!range || args.size() < 2)
                return fail(line, "STILE VUOLE LE CELLE E IL LORO STILE.");
            PrintTemplate::StyleRule rule;
            rule.range = *range;
            for (std::size_t i = 1; i < args.size(); ++i) {
                const std::string w = upper_ascii(args[i]);
                if (w == "GRASSETTO") rule.bold = true;
                else if (w == "NORMALE")
                    rule.bold = rule.italic = rule.underline = false;
                else if (w == "CORSIVO")
                    rule.italic = true;
                else if (w == "SOTTOLINEATO")
                    rule.underline = true;
                else if (w == "SINISTRA")
                    rule.align = 0;
                else if (w == "DESTRA")
                    rule.align = 1;
                else if (w == "CENTRATO")
                    rule.align = 2;
                else if (w == "RIENTRO") {
                    // RIENTRO reads the following word as millimetres; ++i skips that word so it
                    // is not read again as a size.
                    const auto mm = i + 1 < args.size() ? number(args[i + 1]) : std::nullopt;
                    if (!mm || *mm < 0) return fail(line, "RIENTRO VUOLE I MILLIMETRI.");
                    rule.indent_mm = *mm;
                    ++i;
                } else if (const auto p = number(w); p && *p > 0) {
                    rule.points = *p;
                } else {
                    return fail(line, "STILE SCONOSCIUTO \"" + std::string(args[i]) + "\".");
                }
            }
            t.styles.push_back(rule);
            placed.push_back({line, *range});
        } else if (key == "UNISCI" || key == "CORNICE") {
            // Exactly one argument, a range, for both keywords.
            const auto range = args.size() == 1 ? cell_range(args[0]) : std::nullopt;
            if (!range) return fail(line, key + " VUOLE UN INTERVALLO DI CELLE, COME A1:B3.");
            if (key == "UNISCI") {
                // Two ranges overlap when both their rows and their columns overlap: A1:B2 and
                // B2:C3 share B2 and are refused. Frames are not checked and may overlap anything.
                for (const CellRange& m : t.merges)
                    if (m.row1 <= range->row2 && range->row1 <= m.row2 &&
                        m.column1 <= range->column2 && range->column1 <= m.column2)
                        return fail(line, "LE CELLE " + std::string(args[0]) +
                                              " SONO GIA' UNITE AD ALTRE.");
                t.merges.push_back(*range);
            } else {
                t.frames.push_back(*range);
            }
            placed.push_back({line, *range});
        } else if (key == "CELLA") {
            // content is a view into s, which is a view into raw, so the pointer difference below
            // is content's offset within raw.
            const auto [where, content] = first_word(rest);
            const auto a = cell_address(where);
            if (!a)
                return fail(line, "CELLA VUOLE L'INDIRIZZO DELLA CELLA, COME B12, E IL SUO TESTO.");
            // The text is the rest of the line as written, blanks within and
            // at its end included (only the line end is dropped).
            std::string_view body =
                raw.substr(static_cast<std::size_t>(content.data() - raw.data()));
            if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
            t.texts[*a] = std::string(body);
            placed.push_back({line, CellRange{a->first, a->second, a->first, a->second}});
        } else {
            return fail(line, "PAROLA SCONOSCIUTA \"" + std::string(key_view) + "\".");
        }
    }

    // Checks that need the whole file.
    if (!have_sheet || t.sheet.empty()) return fail(0, "MANCA IL FOGLIO (FOGLIO <NOME>).");
    if (columns.empty()) return fail(0, "MANCANO LE COLONNE (COLONNA A <MILLIMETRI>).");
    // With n the number of columns given, any number from 1 to n missing from the map is a gap.
    // For A and C given, n is 2, column 2 is missing, and the error names "B".
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
        const auto it = columns.find(c);
        if (it == columns.end()) return fail(0, "MANCA LA COLONNA " + column_letters(c) + ".");
        t.column_mm.push_back(it->second);
    }
    if (t.rows == 0) return fail(0, "MANCANO LE RIGHE (RIGHE <NUMERO> <MILLIMETRI>).");
    // The margins must leave a positive room on the page: lay_out divides that room by the sheet's
    // size to get the scale.
    if (t.margin_left_mm + t.margin_right_mm >= t.page_width_mm ||
        t.margin_top_mm + t.margin_bottom_mm >= t.page_height_mm)
        return fail(0, "I MARGINI NON LASCIANO POSTO SULLA PAGINA.");
    const int ncols = static_cast<int>(t.column_mm.size());
    // Items are checked in file order, so the error names the first line whose far corner lies off
    // the grid.
    for (const Placed& p : placed)
        if (p.range.row2 > t.rows || p.range.column2 > ncols)
            return fail(p.line, "LA CELLA " + address_text(p.range.row2, p.range.column2) +
                                    " E' FUORI DAL FOGLIO.");
    return t;
}

// Returns "" when the job fits. An empty job sheet accepts the template's sheet. Every cell of
// every page is checked, and an address below 1 is shown as 1 so address_text gives readable
// letters.
std::string check_job(const PrintTemplate& tpl, const plat::PrintJob& job) {
    if (!job.sheet.empty() && job.sheet != tpl.sheet)
        return "IL MODELLO NON HA IL FOGLIO \"" + job.sheet + "\".";
    const int ncols = static_cast<int>(tpl.column_mm.size());
    for (const plat::PrintJob& page : single_pages(job))
        for (const plat::Cell& c : page.cells)
            if (c.row < 1 || c.column < 1 || c.row > tpl.rows || c.column > ncols)
                return "LA CELLA " + address_text(std::max(c.row, 1), std::max(c.column, 1)) +
                       " E' FUORI DAL FOGLIO DEL MODELLO.";
    return "";
}

// A job without pages is one page of its own cells. Otherwise each page is the job's common cells
// followed by that page's own cells, so lay_out, where later writes win, lets a page's cell
// override a common one. pages is cleared so each result is a single page.
std::vector<plat::PrintJob> single_pages(const plat::PrintJob& job) {
    plat::PrintJob one = job;
    one.pages.clear();
    if (job.pages.empty()) return {one};
    std::vector<plat::PrintJob> out;
    for (const std::vector<plat::Cell>& own : job.pages) {
        plat::PrintJob page = one;
        page.cells.insert(page.cells.end(), own.begin(), own.end());
        out.push_back(std::move(page));
    }
    return out;
}

// --- the page -------------------------------------------------------------------

PageLayout lay_out(const PrintTemplate& tpl, const plat::PrintJob& job, QPaintDevice& device) {
    // Device units per millimetre: at 300 dots an inch, 300/25.4 ≈ 11.8.
    const double kx = device.logicalDpiX() / 25.4, ky = device.logicalDpiY() / 25.4;
    const int ncols = static_cast<int>(tpl.column_mm.size());
    const double pad_x = kPadXmm * kx, pad_y = kPadYmm * ky;
    PageLayout page;
    page.origin = QPointF(tpl.margin_left_mm * kx, tpl.margin_top_mm * ky);

    // col_left[c] is the left edge of column c, counted from 1, and col_left[ncols+1] is the
    // sheet's width; index 0 is unused. Widths 20 and 30 mm give edges at 0, 20 and 50 mm, times
    // kx.
    std::vector<double> col_left(static_cast<std::size_t>(ncols) + 2, 0.0);
    for (int c = 1; c <= ncols; ++c) col_left[c + 1] = col_left[c] + tpl.column_mm[c - 1] * kx;

    // Index 0 is unused, so row r's height is at index r.
    page.row_height.assign(static_cast<std::size_t>(tpl.rows) + 1, 0.0);
    for (int r = 1; r <= tpl.rows; ++r) {
        const auto it = tpl.row_height_mm.find(r);
        page.row_height[r] = (it != tpl.row_height_mm.end() ? it->second : tpl.row_mm) * ky;
    }

    // The job writes over the template.
    std::map<std::pair<int, int>, std::string> texts = tpl.texts;
    // Cells off the grid are skipped here; delivery has already refused them in check_job.
    for (const plat::Cell& c : job.cells)
        if (c.row >= 1 && c.row <= tpl.rows && c.column >= 1 && c.column <= ncols)
            texts[{c.row, c.column}] = c.text;

    // A text to place, with its size worked out before the row heights are known.
    struct Cell {
        int row, column;
        CellRange span;
        QString text;
        CellStyle style;
        double need;  // height the wrapped text takes, padding included
    };
    std::vector<Cell> cells;
    for (const auto& [at, text] : texts) {
        // An empty job text replaced the template's text at that address, so a job can blank a
        // template cell.
        if (text.empty()) continue;
        const auto [row, column] = at;
        CellRange span{row, column, row, column};
        if (const CellRange* m = tpl.merge_of(row, column)) {
            // Only the merge's top-left text is shown, over the whole merge; texts in its other
            // cells are dropped.
            if (m->row1 != row || m->column1 != column) continue;  // covered by the merge
            span = *m;
        }
        const CellStyle st = tpl.style(row, column);
        // The wrapping width is the span's width less padding on both sides and the indent.
        // boundingRect gets at least 1 and a very tall box, so only the wrapped height is
        // measured.
        const double width =
            col_left[span.column2 + 1] - col_left[span.column1] - 2 * pad_x - st.indent_mm * kx;
        const QFontMetricsF fm(font_for(tpl, st), &device);
        const QString q = qt_text(text);
        const double h =
            fm.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e7), text_flags(st), q).height();
        cells.push_back({row, column, span, q, st, h + 2 * pad_y});
    }
    // Rows grow to their texts: single rows first, then a merge over several
    // rows lengthens its last row if the rows together are still too short.
    for (const Cell& c : cells)
        if (c.span.row1 == c.span.row2)
            page.row_height[c.row] = std::max(page.row_height[c.row], c.need);
    // For example, rows 2 and 3 at 5 mm each under a merged text needing 14 mm: the sum is 10, so
    // row 3 grows by 4 mm.
    for (const Cell& c : cells) {
        if (c.span.row1 == c.span.row2) continue;
        double sum = 0;
        for (int r = c.span.row1; r <= c.span.row2; ++r) sum += page.row_height[r];
        if (c.need > sum) page.row_height[c.span.row2] += c.need - sum;
    }
    // row_top[r] is the top of row r, and row_top[rows+1] is the sheet's height.
    page.row_top.assign(static_cast<std::size_t>(tpl.rows) + 2, 0.0);
    for (int r = 1; r <= tpl.rows; ++r) page.row_top[r + 1] = page.row_top[r] + page.row_height[r];

    // A range's rectangle in sheet coordinates, before the origin and scale that paint_page
    // applies.
    auto rect_of = [&](const CellRange& s) {
        return QRectF(col_left[s.column1], page.row_top[s.row1],
                      col_left[s.column2 + 1] - col_left[s.column1],
                      page.row_top[s.row2 + 1] - page.row_top[s.row1]);
    };
    for (const Cell& c : cells) {
        const QRectF box = rect_of(c.span);
        const double indent = c.style.indent_mm * kx;
        // The text box is inset by the padding on every side, plus the indent on the left.
        page.texts.push_back({box.adjusted(pad_x + indent, pad_y, -pad_x, -pad_y), c.text, c.style,
                              c.row, c.column});
    }
    for (const CellRange& f : tpl.frames) page.frames.push_back(rect_of(f));

    // The scale only shrinks the sheet and is the same for both axes. A sheet 200 mm wide in 180
    // mm of room gives 0.9; if the height needs 0.8, 0.8 is used.
    page.sheet = QSizeF(col_left[ncols + 1], page.row_top[tpl.rows + 1]);
    const double room_w = (tpl.page_width_mm - tpl.margin_left_mm - tpl.margin_right_mm) * kx;
    const double room_h = (tpl.page_height_mm - tpl.margin_top_mm - tpl.margin_bottom_mm) * ky;
    page.scale = 1.0;
    if (page.sheet.width() > room_w) page.scale = std::min(page.scale, room_w / page.sheet.width());
    if (page.sheet.height() > room_h)
        page.scale = std::min(page.scale, room_h / page.sheet.height());

    // The picture is placed only when its path is set and its anchor cell is on the grid; a file
    // that does not load as an image is left out without an error. 192 pixels wide at 96 an inch
    // is 2 inches, 50.8 mm, times the job's width scale; the size is not clipped to the cell.
    if (!job.logo_path.empty() && job.logo_row >= 1 && job.logo_row <= tpl.rows &&
        job.logo_column >= 1 && job.logo_column <= ncols) {
        QImage logo(qt_text(job.logo_path));
        if (!logo.isNull()) {
            const double w = logo.width() / kPictureDpi * 25.4 * kx * job.logo_width_scale;
            const double h = logo.height() / kPictureDpi * 25.4 * ky * job.logo_height_scale;
            page.logo = logo;
            page.logo_rect =
                QRectF(col_left[job.logo_column] + pad_x, page.row_top[job.logo_row] + pad_y, w, h);
        }
    }
    return page;
}

// Frames are painted first, then texts, then the picture on top. save and restore leave the
// painter as it was for the next page.
void paint_page(QPainter& painter, const PrintTemplate& tpl, const plat::PrintJob& job) {
    QPaintDevice& device = *painter.device();
    const PageLayout page = lay_out(tpl, job, device);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.translate(page.origin);
    painter.scale(page.scale, page.scale);

    QPen pen(Qt::black);
    // 0.25 mm at the device's resolution, painted under the sheet's scale, so lines thin with it.
    pen.setWidthF(kFrameMm * device.logicalDpiX() / 25.4);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& f : page.frames) painter.drawRect(f);

    painter.setPen(Qt::black);
    for (const PlacedText& t : page.texts) {
        painter.setFont(font_for(tpl, t.style));
        painter.drawText(t.rect, text_flags(t.style), t.text);
    }
    if (!page.logo.isNull()) painter.drawImage(page.logo_rect, page.logo);
    painter.restore();
}

// --- the printer service ------------------------------------------------------------

namespace {

// The size is always given upright, smaller side first; orientation() turns it. A 297 by 210 mm
// template gives a 210 by 297 page in Landscape.
QPageSize page_size(const PrintTemplate& tpl) {
    return QPageSize(QSizeF(std::min(tpl.page_width_mm, tpl.page_height_mm),
                            std::max(tpl.page_width_mm, tpl.page_height_mm)),
                     QPageSize::Millimeter);
}
QPageLayout::Orientation orientation(const PrintTemplate& tpl) {
    return tpl.page_width_mm > tpl.page_height_mm ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Both the error for a missing printer and the reason attached when the document is saved instead.
const std::string kNoPrinter = "NESSUNA STAMPANTE DISPONIBILE";

// Every page of the job, one after the other on the device; false when the
// device would not take a further page.
bool paint_pages(QPainter& painter, QPagedPaintDevice& device, const PrintTemplate& tpl,
                 const plat::PrintJob& job) {
    // A new page only between pages; if the device refuses one, the rest are not painted.
    bool first = true;
    for (const plat::PrintJob& page : single_pages(job)) {
        if (!first && !device.newPage()) return false;
        first = false;
        paint_page(painter, tpl, page);
    }
    return true;
}

// The template the job is printed on, checked against the job; nullopt with
// the reason when it cannot be.
std::optional<PrintTemplate> template_for(const plat::PrintJob& job, std::string& error) {
    // An empty path fails at once. The file is read in binary, so bytes, and any '\r', reach
    // read_template unchanged.
    std::ifstream in(job.template_path, std::ios::binary);
    if (job.template_path.empty() || !in) {
        error = error_for(job, "IL FILE NON SI TROVA O NON SI PUO' LEGGERE.");
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto tpl = read_template(text, &why);
    // The job is checked only against a template that parsed; either failure ends up in error
    // through error_for.
    if (tpl) why = check_job(*tpl, job);
    if (!tpl || !why.empty()) {
        error = error_for(job, why);
        return std::nullopt;
    }
    return tpl;
}

// The template file's name, without its last extension, in capitals: "contratto.txt" gives
// "CONTRATTO".
QString document_title(const plat::PrintJob& job) {
    return QFileInfo(qt_text(job.template_path)).completeBaseName().toUpper();
}

// Every page of the job as one PDF document, in memory: what goes to the
// printer and what is saved are the same bytes. False when it could not be
// painted.
bool pdf_document(const PrintTemplate& tpl, const plat::PrintJob& job, QByteArray& pdf) {
    // The writer fills pdf through the buffer at 300 dots an inch, which is the resolution lay_out
    // then works in. Its margins are zero because lay_out already offsets everything by the
    // template's margins.
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setPageSize(page_size(tpl));
    writer.setPageOrientation(orientation(tpl));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(document_title(job));
    writer.setCreator(QStringLiteral("GESTIONE AFFITTI"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const bool paged = paint_pages(painter, writer, tpl, job);
    // end() is called first so the painter is always closed; an empty buffer also counts as
    // failure.
    return painter.end() && paged && !pdf.isEmpty();
}

// The document saved at the job's PDF path; `why` tells why it is not on a
// printer ("" when the user asked for the file).
plat::PrintResult save_document(const plat::PrintJob& job, const QByteArray& pdf,
                                const std::string& why) {
    // With no PDF path: "MANCA IL NOME DEL FILE." when the user asked for the file, otherwise the
    // printer reason plus ".". A failed write joins the reason, the write error and the path. On
    // success the error still carries the printer reason, so the caller learns that the print did
    // not happen.
    plat::PrintResult result;
    const std::string cannot = (why.empty() ? "" : why + " E ") + "IMPOSSIBILE SCRIVERE IL FILE\r";
    if (job.pdf_path.empty()) {
        result.error = why.empty() ? "MANCA IL NOME DEL FILE." : why + ".";
        return result;
    }
    // Written like a register: a page cut short by a full disk is never
    // left under the name the user is told.
    if (!plat::replace_file(job.pdf_path, std::string_view(pdf.constData(),
                                                           static_cast<std::size_t>(pdf.size())))) {
        result.error = cannot + job.pdf_path;
        return result;
    }
    result.outcome = plat::PrintOutcome::SavedAsPdf;
    result.where = job.pdf_path;
    result.error = why;
    return result;
}

// How long a print may take before the window says it is waiting: a local
// service answers well within it, and a box that flashes for every print
// would only be noise.
constexpr int kQuietMs = 300;

// While a print is under way the program's windows drop the user's input
// rather than hold it back to replay once the print is over: a second click
// on the print button (a double-click), or a click on any other, does
// nothing. Only the wait box takes input. What reached the program
// meanwhile and was not handed out yet is dropped as the print ends.
class SoloLaScatola final : public QObject {
public:
    // Installed on the application object, this filter sees every object's events before they are
    // delivered. The destructor processes pending events while the filter is still in place, so
    // input queued during the print is swallowed before the filter is removed.
    SoloLaScatola() { QCoreApplication::instance()->installEventFilter(this); }
    ~SoloLaScatola() override {
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    SoloLaScatola(const SoloLaScatola&) = delete;
    SoloLaScatola& operator=(const SoloLaScatola&) = delete;
    // Until this is called, no window is exempt. box_ is a QPointer, so once the box is destroyed
    // della_scatola treats nothing as the box.
    void ammetti(QWidget* box) { box_ = box; }

protected:
    // Returning true stops an event. Input goes only to the box. Only window-manager closes of
    // other windows are refused. ShortcutOverride is accepted so that no shortcut fires, and the
    // key press that follows is then swallowed as input.
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd: return !della_scatola(o);
            case QEvent::Close:  // from the window manager
                if (!e->spontaneous() || della_scatola(o)) return false;
                e->ignore();
                return true;
            case QEvent::ShortcutOverride:  // accepted here, the key is no shortcut
                if (della_scatola(o)) return false;
                e->accept();
                return true;
            default: return false;
        }
    }

private:
    // The box, its window, its buttons, its shortcut (Escape).
    bool della_scatola(QObject* o) const {
        // Walks up the parent chain from o. The box's native window is not one of its children, so
        // it is matched on its own.
        if (!box_) return false;
        for (QObject* x = o; x; x = x->parent())
            if (x == box_) return true;
        return o == box_->windowHandle();
    }
    QPointer<QWidget> box_;
};

// The wait box. Giving up (NON ASPETTARE, Escape, closing the window) only
// shortens the wait: the box stays up until the print is over, so that
// nothing else is clicked meanwhile.
class ScatolaAttesa final : public QProgressDialog {
public:
    // Escape and the cancel button both end up here and only report giving up; the dialog is not
    // closed.
    void reject() override { emit canceled(); }

protected:
    // The close is refused and only reported as giving up.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        emit canceled();
    }
};

// The document handed to the print service on a thread of its own, while
// the windows keep painting: a busy cursor at once, then a box saying what
// the program is doing, where the user can stop waiting. The windows take
// no input meanwhile (SoloLaScatola).
EsitoCoda invia_aspettando(std::string_view pdf, const std::string& title, int copies,
                           const std::string& server) {
    // The worker uses attesa, pdf and esito by reference; all of them live until the join below.
    // finito is atomic because the GUI thread polls it while the worker sets it; esito is read
    // only after the join.
    AttesaStampa attesa;
    std::atomic<bool> finito{false};
    EsitoCoda esito;
    std::thread lavoro([&] {
        try {
            esito = invia_alla_stampante(pdf, title, copies, server, attesa);
        } catch (...) {
            esito = EsitoCoda{};  // as if no service answered: the page is saved
        }
        finito = true;
    });
    // Without a QApplication there is no cursor or box: the calling thread just waits in join.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        SoloLaScatola solo_la_scatola;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        QEventLoop loop;
        // The first loop polls every 20 ms and ends when the work is done or kQuietMs have passed.
        // A print finished in 100 ms never shows the box.
        QTimer guarda;
        guarda.setInterval(20);
        QElapsedTimer da;
        da.start();
        QObject::connect(&guarda, &QTimer::timeout, &loop, [&] {
            if (finito || da.elapsed() >= kQuietMs) loop.quit();
        });
        guarda.start();
        loop.exec();
        // Still running after kQuietMs: the box is shown until the work ends.
        if (!finito) {
            ScatolaAttesa box;
            solo_la_scatola.ammetti(&box);
            box.setWindowTitle(QStringLiteral("STAMPA"));
            box.setWindowModality(Qt::ApplicationModal);
            // A range of 0 to 0 shows a busy bar; the box appears at once, and autoClose and
            // autoReset off keep it from hiding itself.
            box.setRange(0, 0);
            box.setMinimumDuration(0);
            box.setAutoClose(false);
            box.setAutoReset(false);
            box.setCancelButtonText(QStringLiteral("NON ASPETTARE"));
            // Qt's own link from giving up to hiding the box is made by the
            // names of its functions, and undone only so.
            QObject::disconnect(&box, SIGNAL(canceled()), &box, SLOT(cancel()));
            // Giving up tells the worker through attesa to stop waiting; the loop still runs until
            // finito.
            QObject::connect(&box, &QProgressDialog::canceled, &box, [&] {
                attesa.rinuncia();
                box.setLabelText(QStringLiteral("CONTROLLO DELLA STAMPA …"));
            });
            // The first loop's handler is dropped: from now on only finito ends the loop, and each
            // tick shows the worker's current phase until the user gives up.
            QObject::disconnect(&guarda, nullptr, nullptr, nullptr);
            QObject::connect(&guarda, &QTimer::timeout, &loop, [&] {
                if (finito) {
                    loop.quit();
                    return;
                }
                if (!attesa.rinunciata()) box.setLabelText(qt_text(attesa.fase() + " …"));
            });
            box.setLabelText(qt_text(attesa.fase() + " …"));
            box.show();
            loop.exec();
        }
        // Restored before the block ends; the box is destroyed next, and then solo_la_scatola,
        // which swallows queued input.
        QApplication::restoreOverrideCursor();
    }
    // Joined on every path, with or without a QApplication.
    lavoro.join();
    return esito;
}

}  // namespace

// With printers turned off, print saves the PDF and reports kNoPrinter as the reason.
plat::PrintResult QtPrinter::print(const plat::PrintJob& job) {
    return deliver(job, use_printers_, kNoPrinter);
}

// An empty reason tells save_document that the user asked for the file.
plat::PrintResult QtPrinter::save_pdf(const plat::PrintJob& job) { return deliver(job, false, ""); }

// Each step that fails returns its error at once. The same PDF bytes are sent to the printer or
// saved, and a failed print falls back to saving them.
plat::PrintResult QtPrinter::deliver(const plat::PrintJob& job, bool to_printer,
                                     const std::string& why_file) {
    plat::PrintResult result;
    const auto tpl = template_for(job, result.error);
    if (!tpl) return result;
    QByteArray pdf;
    if (!pdf_document(*tpl, job, pdf)) {
        result.error = error_for(job, "LA PAGINA NON SI PUO' DISEGNARE.");
        return result;
    }
    if (!to_printer) return save_document(job, pdf, why_file);

    const EsitoCoda esito =
        invia_aspettando(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                         std_text(document_title(job)), job.copies, server_);
    // Printed, held, refused and unknown carry the printer's name. No service, a cancelled print
    // and no default printer save the file with that reason. NoStampanti, and any value not
    // listed, reach the save with kNoPrinter after the switch.
    switch (esito.tipo) {
        case EsitoCoda::Inviata: return {plat::PrintOutcome::Printed, esito.stampante, "", ""};
        case EsitoCoda::InAttesa:
            return {plat::PrintOutcome::Held, esito.stampante, "", esito.motivo};
        case EsitoCoda::Rifiutata:
            return {plat::PrintOutcome::Refused, esito.stampante, esito.errore, esito.motivo};
        case EsitoCoda::Ignota:
            return {plat::PrintOutcome::Unknown, esito.stampante, esito.errore, esito.motivo};
        case EsitoCoda::NoServizio:
            return save_document(job, pdf, "SERVIZIO DI STAMPA NON RAGGIUNGIBILE");
        case EsitoCoda::Annullata: return save_document(job, pdf, "STAMPA ANNULLATA");
        case EsitoCoda::NoPredefinita:
            return save_document(job, pdf, "NESSUNA STAMPANTE PREDEFINITA");
        case EsitoCoda::NoStampanti: break;
    }
    return save_document(job, pdf, kNoPrinter);
}

}  // namespace gui
