// The plane-frame window as a user drives it, headless: opened from the menu with its defaults,
// boxes typed through their keys, the counts changed both ways with values on every page, cells
// typed through the editor, the code list and the favourable box, the project saved and read
// back, and a damaged project refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/dunor.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/plane_frame/analysis/telaio_file.h"
#include "modules/plane_frame/window/telaio.h"
#include "runtime/text_file.h"
#include "tests/modules/plane_frame/telaio_sessione.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FinestraTelaio : public testing::SessioneTelaio {
protected:
    void apri() { apri_modulo(); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<TelPia*>(Modulo.FormModulo) != nullptr;
    }
};

TEST_F(FinestraTelaio, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    ASSERT_EQ(w().SSTab1.Tabs(), 7);
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Traversi");
    EXPECT_EQ(box(kTpRck), "300");
    EXPECT_EQ(box(kTpNumPilastri), "3");
    EXPECT_EQ(box(kTpNumImpalcati), "2");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(w().GridTelaio[1].Rows(), 5);
    EXPECT_EQ(testo(1, 3, 0), "2\xC2\xB0       1-2");
    EXPECT_EQ(testo(3, 1, 1), "2000");
    EXPECT_EQ(testo(1, 0, 1), "Luce\r[cm]");
    EXPECT_EQ(w().dati().LuceTrave[2], 500);
    EXPECT_FALSE(Modulo.DatiModificati);
}

// Two storeys, 3 → 4 lines and back: the storey-2 beam 1-2 keeps its 30 × 60 and 2800 kg/m.
TEST_F(FinestraTelaio, ConteggiCambiatiConValoriSuOgniPagina) {
    apri();
    cella(1, 3, 3, "60");
    cella(3, 3, 1, "2800");
    cella(2, 6, 2, "35");
    cella(4, 6, 1, "-150");
    cella(5, 2, 1, "4000");
    EXPECT_EQ(w().dati().AltezzaTrave[2][1], 60);
    EXPECT_EQ(w().dati().MomentoNodo[2][3], -150);
    scrivi(kTpNumPilastri, "4");
    EXPECT_EQ(w().GridTelaio[1].Rows(), 7);
    EXPECT_EQ(testo(1, 4, 0), "2\xC2\xB0       1-2");
    EXPECT_EQ(testo(1, 4, 3), "60");
    EXPECT_EQ(testo(3, 4, 1), "2800");
    EXPECT_EQ(testo(1, 3, 3), "");  // the new bay 3-4
    EXPECT_EQ(testo(2, 7, 2), "35");
    EXPECT_EQ(testo(4, 7, 1), "-150");
    EXPECT_EQ(w().dati().AltezzaTrave[2][1], 60);
    scrivi(kTpNumPilastri, "3");
    EXPECT_EQ(testo(1, 3, 3), "60");
    scrivi(kTpNumImpalcati, "1");
    EXPECT_EQ(w().GridTelaio[5].Rows(), 2);
    scrivi(kTpNumImpalcati, "2");
    EXPECT_EQ(testo(5, 2, 1), "");  // storey 2 came back empty: what a removed storey held goes
    // Counts: 1 line becomes 2; 200 is refused with the limit and the frame stays.
    scrivi(kTpNumPilastri, "1");
    EXPECT_EQ(box(kTpNumPilastri), "2");
    scrivi(kTpNumPilastri, "200");
    ASSERT_FALSE(messaggi().empty());
    EXPECT_EQ(messaggi().back(), "Numero di pilastri=200: Valore non ammesso. Il massimo è 51.");
    EXPECT_EQ(box(kTpNumPilastri), "2");
    EXPECT_EQ(w().dati().NumPilastri, 2);
}

TEST_F(FinestraTelaio, CaselleCelleCodiciESalvataggio) {
    apri();
    // A minus and a second comma are refused in a box; 12,5 stays.
    scrivi(kTpCopriferro, "-2,5,1");
    EXPECT_EQ(box(kTpCopriferro), "2,51");
    // A cell: a minus refused in a span, the comma first gives 0,5.
    cella(1, 1, 1, "-450");
    EXPECT_EQ(testo(1, 1, 1), "450");
    cella(3, 2, 2, ",5");
    EXPECT_EQ(testo(3, 2, 2), "0,5");
    EXPECT_EQ(w().dati().CaricoVarTrave[1][2], 0.5);
    // The code list and the favourable box over their cells.
    scheda(4);
    platform::Grid& g = w().GridTelaio[3];
    g.SetRow(1);
    g.SetCol(3);
    w().GridTelaio_Click(3);
    w().cmb_Codice.SetListIndex(9);
    g.SetCol(4);
    w().GridTelaio_Click(3);
    w().chkFavorev.SetValue(platform::vbChecked);
    g.SetCol(1);
    EXPECT_EQ(testo(3, 1, 3), "10");
    EXPECT_EQ(testo(3, 1, 4), "\xC3\x97");
    EXPECT_EQ(w().dati().CodiceCaricoTrave[1][1], 10);
    EXPECT_EQ(w().dati().FavorevoleTrave[1][1], "\xC3\x97");
    EXPECT_EQ(w().txtNote[3].Text(),
              "Impalcato del 1\xC2\xB0 ordine. Trave 1-2.\r\nCarico verticale permanente (positivo se verso il basso).");
    ASSERT_TRUE(salva("telaio.tlp"));
    const DatiTelaio prima = w().dati();
    ASSERT_TRUE(riapri("telaio.tlp"));
    EXPECT_EQ(w().dati().LuceTrave, prima.LuceTrave);
    EXPECT_EQ(w().dati().CodiceCaricoTrave, prima.CodiceCaricoTrave);
    EXPECT_EQ(w().dati().FavorevoleTrave, prima.FavorevoleTrave);
    EXPECT_EQ(w().dati().CaricoVarTrave, prima.CaricoVarTrave);
    EXPECT_EQ(box(kTpCopriferro), "2,51");
    EXPECT_EQ(testo(3, 1, 3), "10");
    EXPECT_EQ(testo(3, 2, 2), "0,5");
}

// A count typed digit by digit passes through smaller ones: "1" stays in the box while it is
// typed (the frame laid out with 2 lines), so "12" is twelve lines; the frame as it stood before
// the typing comes back whole when the count does; a box left at "1" shows 2.
TEST_F(FinestraTelaio, ConteggioDigitatoNonPerdeValori) {
    apri();
    cella(2, 6, 3, "55");  // storey 2, line 3
    scheda(0);
    auto& b = w().TXT_Dati[kTpNumPilastri];
    b.SetFocus();
    b.SetSelStart(0);
    b.SetSelLength(1);
    w().type("1");
    EXPECT_EQ(b.Text(), "1");
    EXPECT_EQ(w().GridTelaio[2].Rows(), 5);
    EXPECT_EQ(w().dati().NumPilastri, 2);
    EXPECT_EQ(w().dati().TestoDati[kTpNumPilastri], "2");
    w().type("2");
    EXPECT_EQ(b.Text(), "12");
    EXPECT_EQ(w().dati().NumPilastri, 12);
    b.SetSelStart(0);
    b.SetSelLength(static_cast<int>(b.Text().size()));
    w().type("3");
    EXPECT_EQ(w().dati().AltezzaRitto[2][3], 55);
    EXPECT_EQ(testo(2, 6, 3), "55");
    // Emptied and left: the minimum, in the box and in the frame.
    b.SetSelStart(0);
    b.SetSelLength(static_cast<int>(b.Text().size()));
    b.SetSelText("");
    EXPECT_EQ(b.Text(), "");
    w().press_key(13);
    EXPECT_EQ(b.Text(), "2");
    EXPECT_EQ(w().dati().NumPilastri, 2);
}

// The defaults saved with "Salva valori default" come back in a new frame, "Senza Nome"; a code
// cell left empty is saved as 1 and shown so.
TEST_F(FinestraTelaio, ValoriPredefinitiSalvatiERiletti) {
    apri();
    cella(1, 3, 3, "65");
    cella(4, 2, 1, "250");
    scheda(6);
    w().GridTelaio[5].SetTextMatrix(1, 2, "");
    w().Tasto_Griglia_OK_Click(5);
    w().AcquisisciTutto();
    dunor().MNU_Opzioni_SalvaINI.click();
    ui.answer_message(platform::vbNo);
    EXPECT_EQ(testo(5, 1, 2), "1");
    const DatiTelaio prima = w().dati();
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(Modulo.FormModulo, nullptr);
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    w().AcquisisciTutto();
    EXPECT_EQ(w().dati().AltezzaTrave, prima.AltezzaTrave);
    EXPECT_EQ(w().dati().MomentoNodo, prima.MomentoNodo);
    EXPECT_EQ(w().dati().CodiceForzaOrizz[1], 1);
    EXPECT_EQ(testo(1, 3, 3), "65");
}

// A project cut short is refused with the module's message; the file stays as it was.
TEST_F(FinestraTelaio, ProgettoDanneggiatoRifiutato) {
    apri();
    cella(1, 3, 3, "60");
    ASSERT_TRUE(salva("telaio.tlp"));
    const fs::path p = lavori() / "telaio.tlp";
    std::vector<std::string> r;
    {
        rt::TextFileReader f(p);
        while (!f.at_end()) r.push_back(f.read_line());
    }
    {
        rt::TextFileWriter f(p);
        for (std::size_t k = 0; k < 41; ++k) f.write_line(r[k]);
        f.close();
    }
    const auto dimensione = fs::file_size(p);
    riapri("telaio.tlp");
    bool detto = false;
    for (const std::string& m : messaggi()) detto |= m == kMessaggioFileTelaioNonValido;
    EXPECT_TRUE(detto);
    EXPECT_EQ(fs::file_size(p), dimensione);
    if (auto* t = dynamic_cast<TelPia*>(Modulo.FormModulo)) {
        EXPECT_NE(t->dati().AltezzaTrave.size(), 0u);
        // Never a half-read frame: the storey-2 beam is not empty beside a span that was read.
        EXPECT_NE(V(t->dati().AltezzaTrave[2][1]), 0);
    }
}

}  // namespace
}  // namespace dunor
