// The chapters of a lightened stair with both cantilevers, two forces and two couples, limit states
// with the seismic action, and its bar tables, written into one report and saved as RTF, then laid out by LibreOffice
// and read back from the PDF: the captions in sequence, the values with the decimal comma.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/bars/tabelle_ferri.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "tests/modules/stair_slab/report/scala_prova_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

using test::RelazioneScala;

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
int comando(const std::string& cmd, const std::filesystem::path& uscita) {
    return std::system((cmd + " > '" + uscita.string() + "' 2>&1").c_str());
}

TEST_F(RelazioneScala, IlPdfDeiCapitoli) {
    d.SolaioAlleggerito = 1;
    d.AltezzaSolaio = 20, d.SpessoreSoletta = 4, d.LarghezzaPignatte = 40, d.LarghezzaTravetto = 10;
    d.InterasseTravetti = 50;
    d.LuceSbalzoSx = 80, d.LuceSbalzoDx = 60;
    d.ForzaF1 = 500, d.AscissaF1 = 120, d.ForzaF2 = 300, d.AscissaF2 = -40;
    d.MomentoM1 = 200, d.AscissaM1 = 200, d.MomentoM2 = -150, d.AscissaM2 = 430;
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.25;
    esegui();
    run.Progetto.ArmFerInf = "3\xC3\xB8" "12";
    run.Progetto.ArmFerSag = "2\xC3\xB8" "12";
    run.Progetto.ArmFerSup = "";
    run.Progetto.DiametroRipartizione = 8, run.Progetto.PassoRipartizione = 20;
    StatoArmature a;
    a.Ferri.Dimensiona(30, 8);
    a.NumFerri = 1;
    a.Ferri.NumPosizione(1) = 1;
    a.Ferri.NumFerriGruppo(1) = 3;
    a.Ferri.Diametro(1) = 12;
    a.Ferri.TestoFerro(1) = "3\xC3\xB8" "12   L=450";
    c.Armature = &a;
    StatoOpzioniModulo o;
    o.Massetto = true, o.SpessMassetto = 4, o.PSMassetto = 2000;
    c.Finiture = FinitureDaOpzioni(o, 2);
    c.CarichiRampa = AnalisiCarichi(d, "Ramp", o, 2, ',');
    c.CarichiPianerottolo = AnalisiCarichi(d, "Pian", o, 2, ',');

    const std::filesystem::path lavori = rt::map_path(c.PercorsoLavori) / "Doc";
    std::filesystem::create_directories(lavori);
    const std::filesystem::path rtf = lavori / "scala.rtf";
    {
        test::FinestraRelazioneScala w;
        CapitoliScala k(w.RTBox, c);
        k.CreaRTF_Geometria();
        k.Relaz_AnalisiCarichi();
        k.CreaRTF_Azioni();
        k.CreaRTF_Sollecitazioni();
        EXPECT_EQ(k.NumTabella, 6);
        k.ProspettoArmature();
        k.CreaRTF_tabelle();
        EXPECT_EQ(k.NumTabella, 12);
        ASSERT_TRUE(w.RTBox.SaveFile(rtf.string()));
    }
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, lavori);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = lavori / "scala.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    const std::string t = piatto(leggi(lavori / "testo.txt"));

    const char* didascalie[] = {"Tab. 1 - Geometria", "Tab. 2 - Valori caratteristici e di calcolo dei carichi distribuiti",
                                "Tab. 3 - Valori caratteristici e di calcolo delle forze concentrate",
                                "Tab. 4 - Valori caratteristici e di calcolo dei momenti concentrati",
                                "Tab. 5 - Sollecitazioni per combinazione fondamentale",
                                "Tab. 6 - Sollecitazioni per combinazione sismica",
                                "Tab. 7 - Armatura in campata (per un travetto)",
                                "Tab. 8 - Armatura sugli appoggi (per un travetto)",
                                "Tab. 9 - Lista Ferri Longitudinali per travetto",
                                "Tab. 10 - Totali Longitudinali per travetto", "Tab. 11 - Lista Ripartitori e Staffe",
                                "Tab. 12 - Totali Ripartitori e Staffe"};
    std::size_t dove = 0;
    for (const char* s : didascalie) {
        const auto p = t.find(s, dove);
        ASSERT_NE(p, std::string::npos) << s << "\n" << t;
        dove = p;
    }
    // The five stretches, the blocks, the screed on G2, the units and signs of the tables.
    for (const std::string s :
         {"Sbalzo sx 80 20,0", "Pianerottolo sx 50 20,0", "Rampa 300 20,0", "Pianerottolo dx 50 20,0", "Sbalzo dx 60 20,0",
          "Laterizi (G1; 40x16 cm;", "Massetto (G2; spes=4 cm;", "Combinazione sismica (SLU ed SLE)",
          "[kg/m\xC2\xB2]", "[kg\xC2\xB7m]", "sx", "dx", "-150", "5\xC3\xB8" "12", "---", "Pos. 1",
          "\xC3\x98" "12", "Q.t\xC3\xA0", "Ripartitori rampa", "cordolo sbalzo sin.", "Vincoli"}) {
        if (s == "Vincoli") {
            EXPECT_EQ(t.find(s), std::string::npos) << "no labels without VincoliMf";
            continue;
        }
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    }
    // Nothing unreadable: no replacement character, no raw control word.
    EXPECT_EQ(t.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(t.find("\\f1"), std::string::npos);
    EXPECT_EQ(t.find("\\'"), std::string::npos);
    // The first design moment of the span table, as the box wrote it.
    const std::string m0 = rt::format_number(run.Momento[TrattoScala::Cam][0], " 0.0;-0.0");
    EXPECT_NE(t.find("0 " + m0.substr(m0[0] == ' ' ? 1 : 0)), std::string::npos) << m0;
}

}  // namespace
}  // namespace dunor
