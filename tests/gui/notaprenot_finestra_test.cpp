// The booking-note form in its window, with a booking picked, for a person
// to look at; reached with the keyboard, its note box adds what is typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "finestre.h"
#include "support/righe.h"

namespace {

// Two bookings of Bianchi on Rossi's apartment, the first with its note.
void due_prenotazioni(gui_test::Finestre& f) {
    ga::App& app = f.app();
    ga::test::Banco& b = f.banco();
    // The data set-up runs first; the writes after it give the form one apartment, one client, one
    // note and two bookings to read.
    b.prepara_dati();
    app.s.percorso_logo = b.cartella_programma() + "ICONA.BMP";
    app.s.agenzia_nome = "MARE BLU";
    b.scrivi(b.cartella_dati() + "appartamenti.ind", {ga::test::appartamento_di_rossi()});
    b.scrivi(b.cartella_dati() + "clienti.dat", {ga::test::cliente_bianchi()});
    // The note's booking "1" and apartment "0010" match the first booking's nota "1" and apartment
    // "0010", which ties this note to that booking only; the second booking has no nota field, so
    // it has no note.
    b.scrivi(b.cartella_dati() + "noteaff2026.dat",
             {ga::test::riga_nota({{ga::nota::testo, "ARRIVO IN TARDA SERATA, CON CANE"},
                                   {ga::nota::prenotazione, "1"},
                                   {ga::nota::appartamento, "0010"}})});
    // Both bookings are for apartment 0010 and client 0001; amounts keep the Italian form, with a
    // dot for thousands and a comma for decimals.
    b.scrivi(b.cartella_dati() + "prenotazioni2026.dat",
             {ga::test::riga_prenotazione({{ga::pren::appartamento, "0010"},
                                           {ga::pren::cliente, "0001"},
                                           {ga::pren::arrivo, "01/07/2026"},
                                           {ga::pren::partenza, "15/07/2026"},
                                           {ga::pren::affitto, "1.500,00"},
                                           {ga::pren::acconto, "500,00"},
                                           {ga::pren::diritti, "ND"},
                                           {ga::pren::pulizia, "50,00"},
                                           {ga::pren::cauzione, "200,00"},
                                           {ga::pren::chiusura, "0.00.00"},
                                           {ga::pren::nota, "1"},
                                           {ga::pren::periodo, "3"}}),
              ga::test::riga_prenotazione({{ga::pren::appartamento, "0010"},
                                           {ga::pren::cliente, "0001"},
                                           {ga::pren::arrivo, "01/08/2026"},
                                           {ga::pren::partenza, "15/08/2026"},
                                           {ga::pren::affitto, "1.200,00"},
                                           {ga::pren::acconto, "300,00"},
                                           {ga::pren::diritti, "ND"},
                                           {ga::pren::pulizia, "50,00"},
                                           {ga::pren::cauzione, "200,00"},
                                           {ga::pren::chiusura, "0.00.00"},
                                           {ga::pren::periodo, "4"}})});
}

TEST(FinestraNotaPrenot, ShowsAPickedBookingWithItsNote) {
    gui_test::Finestre f;
    ga::App& app = f.app();
    due_prenotazioni(f);
    // Showing the form inside app.run lets its opening code run as it does when the program opens
    // it.
    app.run([&] { app.form("NotaPrenot")->show(); });
    plat::Control& nrich = *app.form("NotaPrenot")->control("NRICH");
    // Entry 0 of NRICH is the booking with the note; leave then runs the code that follows the
    // choice, which fills Text6 with the note's text.
    app.pick(nrich, 0);
    app.leave(nrich);
    EXPECT_TRUE(f.fotografa("NotaPrenot"));
    // The window must still be up after the picture, or the typing below would have nothing to
    // reach.
    EXPECT_TRUE(f.finestra("NotaPrenot")->isVisible());

    // Tabbing into the note selects nothing: the keys typed go after it.
    QWidget* finestra = f.finestra("NotaPrenot");
    finestra->activateWindow();
    // Keys go only to the active window; if activation times out, the test stops here instead of
    // typing into nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    auto* nota =
        qobject_cast<QLineEdit*>(f.desktop().widget(*app.form("NotaPrenot")->control("Text6")));
    ASSERT_NE(nota, nullptr);
    // A Qt line edit reached with TabFocusReason normally selects all its text, so typing would
    // replace the note; the form must keep the cursor after the text instead.
    nota->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(nota->hasFocus());
    EXPECT_FALSE(nota->hasSelectedText());
    QTest::keyClicks(nota, " - CULLA");
    // "ARRIVO IN TARDA SERATA, CON CANE" followed by " - CULLA" gives the expected text; if the
    // note had been selected, only " - CULLA" would be left.
    EXPECT_EQ(app.testo("NotaPrenot", "Text6"), "ARRIVO IN TARDA SERATA, CON CANE - CULLA");
}

// The booking typed in its box and Tab: the note the program fills as the
// focus comes in takes the keys after its text.
TEST(FinestraNotaPrenot, ABookingTypedThenTabAddsToItsNote) {
    gui_test::Finestre f;
    ga::App& app = f.app();
    due_prenotazioni(f);
    // No booking is picked through app here; the booking is chosen only by the keys below.
    app.run([&] { app.form("NotaPrenot")->show(); });
    QWidget* finestra = f.finestra("NotaPrenot");
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    // TabFocusReason gives NRICH the focus as Tab would, so its entry code runs as for a person.
    f.desktop().widget(*app.form("NotaPrenot")->control("NRICH"))->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "001");
    // Tab leaves NRICH with "001" in it; leaving runs the code that finds the booking and fills
    // Text6 as the focus moves into it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab must land in Text6; if it lands anywhere else, the keys would go to the wrong box, so
    // the test stops.
    ASSERT_EQ(QApplication::focusWidget(),
              f.desktop().widget(*app.form("NotaPrenot")->control("Text6")));
    QTest::keyClicks(QApplication::focusWidget(), " - CHIAVI");
    // The note of the first booking plus " - CHIAVI": the text filled as the focus came in was not
    // selected, so the keys went after it.
    EXPECT_EQ(app.testo("NotaPrenot", "Text6"), "ARRIVO IN TARDA SERATA, CON CANE - CHIAVI");
}

}  // namespace
