// Printing from a template of our own: reading the template, laying out the
// page, painting it, and the printer service saving a PDF when there is no
// printer, with the template left as it was.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "gui/stampa.h"
#include "qt_app.h"
#include "settlement/elenchi.h"
#include "support/disco_pieno.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes in binary mode, so CR LF endings and every other byte come back
// unchanged; the before-and-after comparisons of templates and PDFs below rely on that.
std::string leggi(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The path is concatenated with no separator, so SOURCE_DATA_FOLDER has to end in one. The printer
// fixture copies this file and prints from the copy.
const std::string kModelloSpedito = std::string(SOURCE_DATA_FOLDER) + "stampe/prenotazione.xls";

// An A4 page at 100 dots an inch, white.
QImage pagina() {
    // 827 x 1169 dots are 210 x 297 mm at 100 dots an inch (210 / 25.4 * 100 is about 826.8),
    // rounded.
    QImage img(827, 1169, QImage::Format_RGB32);
    // 3937 dots a metre is 100 an inch. The layout turns millimetres into dots from these values,
    // which is why the tests convert with 100 / 25.4.
    img.setDotsPerMeterX(3937);
    img.setDotsPerMeterY(3937);
    // Starting white means any dark or coloured pixel found later was painted.
    img.fill(Qt::white);
    return img;
}

// Dark pixels inside a rectangle of the page.
int scuri(const QImage& img, QRect r) {
    int n = 0;
    // Clipping to the image keeps pixel() inside it. A rectangle wholly outside becomes empty, the
    // loops run zero times, and the count is 0.
    r = r.intersected(img.rect());
    // QRect's bottom() and right() are inclusive, hence the <=. A pixel counts as dark when its
    // gray level is under 160.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 160) ++n;
    return n;
}

// cell_address gives (row, column), row first. "b12" is row 12, column 2, with letters taken in
// either case. "AA3" is column 27, the one after Z's 26.
TEST(ModelloStampa, CellAddressesAndRanges) {
    EXPECT_EQ(gui::cell_address("A1"), (std::pair{1, 1}));
    EXPECT_EQ(gui::cell_address("b12"), (std::pair{12, 2}));
    EXPECT_EQ(gui::cell_address("AA3"), (std::pair{3, 27}));
    // Each of these is refused: empty text, letters alone, digits alone, digits first, row zero, a
    // sign, a trailing blank, and a letter outside A to Z.
    for (const char* no : {"", "A", "12", "1A", "A0", "A-1", "A1 ", "Ä1"})
        EXPECT_FALSE(gui::cell_address(no)) << no;
    // A range written from its far corner is put in order: B53:A1 gives rows 1 to 53 and columns 1
    // to 2.
    const auto r = gui::cell_range("B53:A1");
    ASSERT_TRUE(r);
    EXPECT_EQ(std::tie(r->row1, r->column1, r->row2, r->column2), std::make_tuple(1, 1, 53, 2));
    // address_text is the reverse of cell_address: row 12, column 27 gives back "AA12".
    EXPECT_EQ(gui::address_text(12, 27), "AA12");
}

TEST(ModelloStampa, TheShippedReceiptTemplateHoldsTheSheetTheReceiptWrites) {
    std::string errore;
    // On failure read_template returns an empty result and fills errore, which the assertion
    // message then prints.
    const auto t = gui::read_template(leggi(kModelloSpedito), &errore);
    ASSERT_TRUE(t) << errore;
    EXPECT_EQ(t->sheet, "Foglio1");
    EXPECT_EQ(t->column_mm.size(), 2u);
    EXPECT_EQ(t->rows, 53);
    // Clauses run across both columns; the agency's lines leave room for the logo.
    EXPECT_TRUE(t->merge_of(38, 2));
    EXPECT_FALSE(t->merge_of(21, 1));
    // Row 2, column 1 is also where the painting test below places the logo.
    EXPECT_GT(t->style(2, 1).indent_mm, 10);
    EXPECT_TRUE(t->style(1, 1).bold);
    // texts is keyed by (row, column). at() throws for a cell with no text, so the test fails
    // there rather than comparing an empty string.
    EXPECT_FALSE(t->texts.at({1, 2}).empty());
}

TEST(ModelloStampa, TheShippedInvoiceTemplateHoldsTheCellsTheInvoiceWrites) {
    std::string errore;
    const auto t =
        gui::read_template(leggi(std::string(SOURCE_DATA_FOLDER) + "stampe/fattura.xls"), &errore);
    ASSERT_TRUE(t) << errore;
    EXPECT_EQ(t->sheet, "Foglio1");
    EXPECT_EQ(t->column_mm.size(), 4u);
    EXPECT_EQ(t->rows, 23);
    // check_job returns an empty string when it accepts every cell of the job. Row 23 and column 4
    // are the last row and column of this template.
    plat::PrintJob job;
    job.sheet = "Foglio1";
    for (auto [riga, colonna] :
         {std::pair{1, 2}, {6, 3}, {12, 1}, {14, 1}, {18, 4}, {21, 4}, {23, 1}})
        job.cells.push_back({riga, colonna, "TESTO"});
    EXPECT_EQ(gui::check_job(*t, job), "");
}

TEST(ModelloStampa, TheShippedListTemplateHoldsAFullPageOfLinesAtFullSize) {
    // Called before lay_out, which measures text; the tests above that only read templates do
    // without it.
    gui_test::qt_app();
    std::string errore;
    const auto t =
        gui::read_template(leggi(std::string(SOURCE_DATA_FOLDER) + "stampe/elenco.xls"), &errore);
    ASSERT_TRUE(t) << errore;
    EXPECT_EQ(t->sheet, "Foglio1");
    EXPECT_EQ(t->column_mm.size(), 1u);
    EXPECT_EQ(t->rows, 44);
    EXPECT_GT(t->page_width_mm, t->page_height_mm) << "landscape";
    // Title, agency, headings, 40 lines as wide as a list may print and the page
    // number: nothing wraps and nothing shrinks.
    plat::PrintJob job;
    job.sheet = "Foglio1";
    // Each of the 44 rows gets ga::kLarghezzaElenco copies of W, a wide letter, as the widest line
    // a list may print.
    for (int r = 1; r <= 44; ++r)
        job.cells.push_back({r, 1, std::string(ga::kLarghezzaElenco, 'W')});
    EXPECT_EQ(gui::check_job(*t, job), "");
    // 1169 x 827 dots is the A4 page turned to landscape at 100 dots an inch, matching the
    // template's orientation. Only the layout is read here, so the image is never filled.
    QImage img(1169, 827, QImage::Format_RGB32);
    img.setDotsPerMeterX(3937);
    img.setDotsPerMeterY(3937);
    const gui::PageLayout p = gui::lay_out(*t, job, img);
    // A scale of 1 means the sheet was not shrunk to fit.
    EXPECT_DOUBLE_EQ(p.scale, 1.0);
    // row_height is indexed by row number. Row 20, one of the full-width lines, must measure 4 mm,
    // about 15.75 dots, to within half a dot.
    EXPECT_NEAR(p.row_height[20], 4 * 100 / 25.4, 0.5);
}

TEST(ModelloStampa, AFaultyTemplateIsRefusedNamingItsLine) {
    const std::string base = "FOGLIO Foglio1\nCOLONNA A 100\nRIGHE 5 5\n";
    const std::pair<std::string, std::string> casi[] = {
        {base + "CARTA 3\n", "LINEA 4: PAROLA SCONOSCIUTA \"CARTA\"."},
        {base + "# commento\n\nCELLA B1 FUORI\n", "LINEA 6: LA CELLA B1 E' FUORI DAL FOGLIO."},
        {base + "UNISCI A1:A2\nUNISCI A2:A3\n",
         "LINEA 5: LE CELLE A2:A3 SONO GIA' UNITE AD ALTRE."},
        {base + "COLONNA C 20\n", "MANCA LA COLONNA B."},
        {"COLONNA A 100\nRIGHE 5 5\n", "MANCA IL FOGLIO (FOGLIO <NOME>)."},
        {base + "RIGHE 2,5 5\n",
         "LINEA 4: RIGHE VUOLE IL NUMERO DELLE RIGHE E LA LORO ALTEZZA IN MILLIMETRI."},
    };
    // Each case must fail and give exactly its own message.
    for (const auto& [testo, atteso] : casi) {
        std::string errore;
        EXPECT_FALSE(gui::read_template(testo, &errore)) << testo;
        EXPECT_EQ(errore, atteso) << testo;
    }
    // A cell's text is the rest of its line, blanks inside and at the end kept.
    const auto t = gui::read_template("\xEF\xBB\xBF" + base + "CELLA A2 DUE  SPAZI \r\n", nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->texts.at({2, 1}), "DUE  SPAZI ");
}

TEST(PaginaStampa, JobCellsReplaceTheTemplateRowsGrowForTheirTextAndTheSheetFitsThePage) {
    gui_test::qt_app();
    // The page is 210 x 297 mm with 10 mm margins and a 10-point font. Column A is 30 mm, column B
    // is 60 mm, and there are four rows of 6 mm. Row 3 is merged across both columns, and a frame
    // surrounds all four rows.
    const auto t = gui::read_template(
        "FOGLIO Foglio1\nPAGINA 210 297\nMARGINI 10 10 10 10\nCARATTERE 10 Arial\n"
        "COLONNA A 30\nCOLONNA B 60\nRIGHE 4 6\nCELLA A1 MODELLO\nCELLA B1 RESTA\n"
        "UNISCI A3:B3\nCORNICE A1:B4\n",
        nullptr);
    ASSERT_TRUE(t);
    plat::PrintJob job;
    job.cells = {
        {1, 1, "LAVORO"},
        {2, 1, "UN TESTO LUNGO CHE IN TRENTA MILLIMETRI VA A CAPO PIU' VOLTE PRIMA DI FINIRE"},
        {3, 1, "UNITA SU DUE COLONNE"}};
    QImage img = pagina();
    // Job cells replace template texts at the same address, as A1 shows. Template texts with no
    // job cell stay, as B1 shows.
    gui::PageLayout p = gui::lay_out(*t, job, img);

    std::map<std::pair<int, int>, QString> testi;
    // The map is keyed by (row, column), so a second text at the same address would overwrite the
    // first here.
    for (const gui::PlacedText& x : p.texts) testi[{x.row, x.column}] = x.text;
    EXPECT_EQ(testi.at({1, 1}), "LAVORO");
    EXPECT_EQ(testi.at({1, 2}), "RESTA");
    // One millimetre is about 3.937 dots at 100 dots an inch.
    const double mm = 100 / 25.4;
    EXPECT_NEAR(p.row_height[1], 6 * mm, 0.01);
    EXPECT_GT(p.row_height[2], 12 * mm);  // three lines or more of 10 points
    // Row 3's text has the 90 mm of the merge, so it does not wrap and the row keeps its 6 mm.
    EXPECT_NEAR(p.row_height[3], 6 * mm, 0.01);
    for (const gui::PlacedText& x : p.texts) {
        if (x.row == 3) {
            EXPECT_GT(x.rect.width(), 80 * mm);  // across both columns
        }
    }
    ASSERT_EQ(p.frames.size(), 1u);
    // The frame spans columns A and B: 30 + 60 = 90 mm.
    EXPECT_NEAR(p.frames[0].width(), 90 * mm, 0.01);
    EXPECT_DOUBLE_EQ(p.scale, 1.0);

    // Far more rows than the page holds: the sheet shrinks evenly to fit.
    const auto lungo = gui::read_template("FOGLIO Foglio1\nCOLONNA A 100\nRIGHE 100 6\n", nullptr);
    ASSERT_TRUE(lungo);
    // An empty job, with no cells and no sheet name, is enough for lay_out.
    p = gui::lay_out(*lungo, plat::PrintJob{}, img);
    EXPECT_LT(p.scale, 1.0);
    EXPECT_NEAR(p.sheet.height() * p.scale, 277 * mm, 0.5);
}

TEST(PaginaStampa, TheShippedTemplatePaintsTheTextsAndTheLogoOnOnePage) {
    gui_test::qt_app();
    std::string errore;
    const auto t = gui::read_template(leggi(kModelloSpedito), &errore);
    ASSERT_TRUE(t) << errore;
    plat::PrintJob job;
    job.sheet = "Foglio1";
    // The logo is placed at row 2, column 1, scaled 0.35 across and 0.4 down.
    job.logo_path = std::string(SOURCE_DATA_FOLDER) + "ICONA.BMP";
    job.logo_row = 2;
    job.logo_column = 1;
    job.logo_width_scale = 0.35;
    job.logo_height_scale = 0.4;
    for (int r = 1; r <= 53; ++r)
        job.cells.push_back({r, 1, "RIGA " + std::to_string(r) + " DEL CONTRATTO"});
    job.cells.push_back({3, 2, "Spett.le Signor BIANCHI ANNA"});
    QImage img = pagina();
    {
        // Closing the block ends the QPainter before the image is read.
        QPainter painter(&img);
        gui::paint_page(painter, *t, job);
    }
    // lay_out on the same template, job and image gives the rectangles used below to look at what
    // paint_page drew.
    const gui::PageLayout p = gui::lay_out(*t, job, img);
    EXPECT_DOUBLE_EQ(p.scale, 1.0);
    ASSERT_FALSE(p.logo.isNull());
    // 120 x 90 dots at 96 an inch, scaled 0.35 x 0.4, on a 100-dot page.
    EXPECT_NEAR(p.logo_rect.width(), 120 / 96.0 * 100 * 0.35, 0.01);
    EXPECT_NEAR(p.logo_rect.height(), 90 / 96.0 * 100 * 0.4, 0.01);
    // Layout rectangles are relative to the sheet; adding origin places them on the page image.
    const QPointF o = p.origin;
    const QRect logo = p.logo_rect.translated(o).toRect();
    int colorati = 0;
    // The outer ring of the logo rectangle is skipped. More than half of the inside must be not
    // white for the logo to count as drawn.
    for (int y = logo.top() + 1; y < logo.bottom(); ++y)
        for (int x = logo.left() + 1; x < logo.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) ++colorati;
    EXPECT_GT(colorati, logo.width() * logo.height() / 2);
    for (const gui::PlacedText& x : p.texts) {
        const QRect r = x.rect.translated(o).toRect();
        if (x.row == 3 && x.column == 2) {
            // Dark pixels in cell (3, 2) and in the last row show that both texts were painted,
            // with the last row still on the page at full size.
            EXPECT_GT(scuri(img, r), 50);
        }
        if (x.row == 53 && x.column == 1) {
            EXPECT_GT(scuri(img, r), 20);
        }
    }
    // Nothing in the margins.
    EXPECT_EQ(scuri(img, QRect(0, 0, 827, static_cast<int>(o.y()) - 2)), 0);
    // The bottom 35 dots, about 8.9 mm, must stay blank as well.
    EXPECT_EQ(scuri(img, QRect(0, 1169 - 35, 827, 35)), 0);
}

// Each test gets its own folder holding a copy of the shipped template under stampe, so printing
// reads from and may change only the copy.
class StampanteQt : public ::testing::Test {
protected:
    void SetUp() override {
        gui_test::qt_app();
        // The process id in the folder name keeps test processes that run at the same time apart.
        cartella = fs::temp_directory_path() / ("stampa_" + std::to_string(::getpid()));
        // Clearing first removes anything left by an earlier run with the same id; copy_file below
        // throws if its target already exists.
        fs::remove_all(cartella);
        fs::create_directories(cartella / "stampe");
        modello = (cartella / "stampe" / "prenotazione.xls").string();
        fs::copy_file(kModelloSpedito, modello);
        job.template_path = modello;
        job.sheet = "Foglio1";
        job.logo_path = std::string(SOURCE_DATA_FOLDER) + "ICONA.BMP";
        job.logo_row = 2;
        job.logo_column = 1;
        job.cells = {{1, 1, "RICEVUTA PRENOTAZIONE LOCAZIONE STAGIONALE "},
                     {3, 2, "Spett.le Signor BIANCHI"}};
        // This is where the page is saved when no printer takes it.
        job.pdf_path = (cartella / "ricevuta_007.pdf").string();
    }
    void TearDown() override { fs::remove_all(cartella); }

    fs::path cartella;
    std::string modello;
    plat::PrintJob job;
    gui::QtPrinter stampante{false};
};

TEST_F(StampanteQt, WithoutAPrinterThePageIsSavedAsAPdfAndTheTemplateIsUntouched) {
    // The template's bytes are kept before printing and compared afterwards, to show that print
    // leaves it as it was.
    const std::string prima = leggi(modello);
    const plat::PrintResult r = stampante.print(job);
    EXPECT_EQ(r.outcome, plat::PrintOutcome::SavedAsPdf) << r.error;
    EXPECT_EQ(r.where, job.pdf_path);
    // Every PDF file opens with %PDF.
    EXPECT_TRUE(leggi(job.pdf_path).starts_with("%PDF"));
    EXPECT_EQ(leggi(modello), prima);
    // Read after the print, the stampe folder's entry is still the template under its own name.
    EXPECT_EQ(fs::directory_iterator(cartella / "stampe")->path().filename(), "prenotazione.xls");
}

TEST_F(StampanteQt, APdfTheDiskCannotHoldWholeIsNotSavedAndLeavesNothingBehind) {
    // A PDF is already at the path, and its content must survive a failed save.
    std::ofstream(job.pdf_path) << "RICEVUTA DI IERI";
    const auto file = [&] {
        std::vector<std::string> nomi;
        for (const auto& f : fs::directory_iterator(cartella))
            // the folder's save lock, made by the first write, is the program's own
            if (f.path().extension() != ".LCK") nomi.push_back(f.path().filename().string());
        // Sorting makes the comparison independent of directory order.
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    };
    const std::vector<std::string> prima = file();
    {
        // Room for a part of the page only, as on a nearly full disk.
        const ga::test::DiscoPieno disco(4096);
        // print, having found no printer, says so in its message; save_pdf on its own reports only
        // the failed write. A CR separates the message from the path.
        const plat::PrintResult r = stampante.print(job);
        EXPECT_EQ(r.outcome, plat::PrintOutcome::Failed);
        EXPECT_EQ(r.error,
                  "NESSUNA STAMPANTE DISPONIBILE E IMPOSSIBILE SCRIVERE IL FILE\r" + job.pdf_path);
        const plat::PrintResult chiesto = stampante.save_pdf(job);
        EXPECT_EQ(chiesto.outcome, plat::PrintOutcome::Failed);
        EXPECT_EQ(chiesto.error, "IMPOSSIBILE SCRIVERE IL FILE\r" + job.pdf_path);
    }
    // The same names as before show that the failed writes left no partial or temporary file.
    EXPECT_EQ(file(), prima);
    EXPECT_TRUE(leggi(job.pdf_path) == "RICEVUTA DI IERI") << "the old PDF is untouched";

    // With room, the page replaces the old one whole.
    ASSERT_EQ(stampante.save_pdf(job).outcome, plat::PrintOutcome::SavedAsPdf);
    const std::string pdf = leggi(job.pdf_path);
    // The PDF is larger than the 4096 bytes of room allowed above, so the page could not have
    // fitted there.
    EXPECT_GT(pdf.size(), 4096u);
    // %%EOF within the last 8 bytes shows the file was written to its end.
    EXPECT_TRUE(pdf.starts_with("%PDF") && pdf.find("%%EOF", pdf.size() - 8) != std::string::npos);
    EXPECT_EQ(file(), prima);
}

TEST_F(StampanteQt, AJobOfSeveralPagesPrintsEachPageWithTheSharedCells) {
    // There are three pages: each of the first two adds its own cell (3, 2), and the third adds
    // none.
    job.pages = {{{3, 2, "Spett.le Signor VERDI"}}, {{3, 2, "Spett.le Signor NERI"}}, {}};
    // single_pages makes one job per page, holding the two shared cells followed by the page's
    // own. Page 2 therefore has three cells with its own last, and the empty page has two.
    const std::vector<plat::PrintJob> pagine = gui::single_pages(job);
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(pagine[1].cells.size(), 3u);
    EXPECT_EQ(pagine[1].cells.back().text, "Spett.le Signor NERI");
    EXPECT_EQ(pagine[2].cells.size(), 2u);
    const plat::PrintResult r = stampante.print(job);
    ASSERT_EQ(r.outcome, plat::PrintOutcome::SavedAsPdf) << r.error;
    const std::string pdf = leggi(job.pdf_path);
    // Pages are counted by their /Type /Page entry, skipping the /Type /Pages tree node that
    // shares the prefix; 12 is the length of "/Type /Pages".
    std::size_t n = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
    EXPECT_EQ(n, 3u);

    // A page's own cell outside the sheet stops the whole job.
    job.pages[2].push_back({54, 1, "OLTRE"});
    EXPECT_EQ(stampante.print(job).error,
              "MODELLO DI STAMPA " + modello + ":\rLA CELLA A54 E' FUORI DAL FOGLIO DEL MODELLO.");
}

TEST_F(StampanteQt, WhatCannotBePrintedIsToldAndNoPdfIsLeft) {
    // Four copies of the fixture's job, each with one fault: a cell past the last row, a sheet the
    // template lacks, a template path with no file, and a PDF path in a folder that does not
    // exist.
    plat::PrintJob fuori = job;
    fuori.cells.push_back({54, 1, "OLTRE"});
    plat::PrintJob altro_foglio = job;
    altro_foglio.sheet = "Foglio2";
    plat::PrintJob senza_modello = job;
    senza_modello.template_path = (cartella / "stampe" / "manca.xls").string();
    plat::PrintJob senza_cartella = job;
    senza_cartella.pdf_path = (cartella / "manca" / "ricevuta.pdf").string();

    // Template faults begin with the template path, then a CR, then the reason.
    const std::pair<const plat::PrintJob*, std::string> casi[] = {
        {&fuori,
         "MODELLO DI STAMPA " + modello + ":\rLA CELLA A54 E' FUORI DAL FOGLIO DEL MODELLO."},
        {&altro_foglio,
         "MODELLO DI STAMPA " + modello + ":\rIL MODELLO NON HA IL FOGLIO \"Foglio2\"."},
        {&senza_modello, "MODELLO DI STAMPA " + senza_modello.template_path +
                             ":\rIL FILE NON SI TROVA O NON SI PUO' LEGGERE."},
        {&senza_cartella, "NESSUNA STAMPANTE DISPONIBILE E IMPOSSIBILE SCRIVERE IL FILE\r" +
                              senza_cartella.pdf_path},
    };
    for (const auto& [lavoro, errore] : casi) {
        const plat::PrintResult r = stampante.print(*lavoro);
        EXPECT_EQ(r.outcome, plat::PrintOutcome::Failed);
        EXPECT_EQ(r.error, errore);
    }
    // None of the four left a PDF at the fixture's path, which the first three share.
    EXPECT_FALSE(fs::exists(job.pdf_path));

    std::ofstream(modello, std::ios::trunc)
        << "FOGLIO Foglio1\nCOLONNA A 100\nRIGHE 60 5\nCELLA Z1 X\n";
    const plat::PrintResult r = stampante.print(job);
    EXPECT_EQ(r.error,
              "MODELLO DI STAMPA " + modello + ":\rLINEA 4: LA CELLA Z1 E' FUORI DAL FOGLIO.");
}

}  // namespace
