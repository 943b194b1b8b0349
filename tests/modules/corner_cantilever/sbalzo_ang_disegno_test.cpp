// The corner cantilever's construction sheet as a user gets it: refused before any re-check,
// recorded by "Aggiorna Calcoli", shown from the main window's toolbar, zoomed, panned,
// scrolled and stepped back, printed to PDF and exported to DXF (the project's own file, the
// same bytes again, another project's file apart), refused once a bar is edited or the input
// changed; a DXF that cannot be written is told, never claimed; the words the window does not
// answer, and the bar dialogs it does not open, change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "dialogs/frm_ferri_long.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/corner_cantilever/sbalzo_ang_prova.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoAng;
namespace fs = std::filesystem;

std::string contenuto(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class DisegnoSbalzoAng : public FinestraSbalzoAng {
protected:
    int conta(const std::string& m) {
        const auto v = messaggi();
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string& x) { return x.find(m) != std::string::npos; }));
    }
    std::array<double, 4> vista() {
        return {w().Picture1.scale_left(), w().Picture1.scale_top(), w().Picture1.scale_width(), w().Picture1.scale_height()};
    }
    void uguale(const std::array<double, 4>& a, const std::array<double, 4>& b, const char* dove) {
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(a[k], b[k], 1e-4 * std::abs(b[2])) << dove << " " << k;
    }
};

TEST_F(DisegnoSbalzoAng, TavolaDopoAggiornaCalcoli) {
    apri();
    ASSERT_TRUE(salva("Sbalzo.v1.sba"));
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    // Before the re-check there is no sheet: the reason said, no file written.
    for (const char* p : {"DXF", "Disegno", "Stampa Disegno"}) {
        const std::size_t n = messaggi().size();
        invia(p);
        EXPECT_EQ(w().Tag(), "");
        ASSERT_EQ(messaggi().size(), n + 1) << p;
        EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
    }
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "Sbalzo.v1.dxf"));
    EXPECT_FALSE(w().Picture1.Visible());

    invia("Aggiorna Calcoli");
    ASSERT_TRUE(w().TavolaPronta());
    EXPECT_EQ(w().UltimaTavola().Errore, "");
    EXPECT_GT(w().UltimaTavola().AltezzaUtileSbalzo, 0);
    EXPECT_TRUE(fs::exists(lavori() / "Img" / "Sbalzo.v1.bmp"));
    // The preparation leaves one view saved: the one before the fit.
    EXPECT_EQ(w().StoriaZoomTavola().livello, 1);
    // The sheet from the main window's toolbar, as the user shows it.
    ASSERT_TRUE(PulsanteBarraStrum(31)->Enabled());
    invia("Nascondi Controlli");
    invia("Disegno");
    invia("Zoom Estensione");
    ASSERT_TRUE(w().Picture1.Visible());

    // "Zoom Precedente" with nothing saved: level 0, the view as it is.
    while (w().StoriaZoomTavola().livello > 0) invia("Zoom Precedente");
    const std::array<double, 4> ora = vista();
    invia("Zoom Precedente");
    EXPECT_EQ(w().StoriaZoomTavola().livello, 0);
    uguale(vista(), ora, "vuota");
    invia("Zoom Estensione");
    ASSERT_EQ(w().StoriaZoomTavola().livello, 1);
    const std::array<double, 4> adattata = vista();
    // Zoom in, out, pan and the two scroll bars moved by the user each save the view; stepped
    // back in reverse.
    std::vector<std::array<double, 4>> prima;
    for (const std::string p : {"Zoom Piu", "Zoom Meno", "Zoom Piu", "Pan", "HScroll1", "VScroll1"}) {
        prima.push_back(vista());
        if (p == "HScroll1") w().HScroll1.SetValue(40);
        else if (p == "VScroll1") w().VScroll1.SetValue(30);
        else invia(p);
        EXPECT_EQ(w().StoriaZoomTavola().livello, 1 + static_cast<int>(prima.size())) << p;
    }
    Mouse.PanAttivo = false;
    EXPECT_NEAR(vista()[2], adattata[2] * 2 / 3 * 1.5 * 2 / 3, 1e-6 * adattata[2]);
    for (std::size_t k = prima.size(); k-- > 0;) {
        invia("Zoom Precedente");
        uguale(vista(), prima[k], "indietro");
    }
    // A hundred and more zooms: the history holds at 100.
    for (int k = 0; k < 105; ++k) invia("Zoom Piu");
    EXPECT_EQ(w().StoriaZoomTavola().livello, 100);
    invia("Zoom Estensione");
    // A zoom window dragged to a line changes nothing.
    const std::array<double, 4> fermo = vista();
    const float xa = static_cast<float>(fermo[0] + fermo[2] / 3), ya = static_cast<float>(fermo[1] + fermo[3] / 3);
    invia("Zoom Finestra");
    w().Picture1.MouseDown(1, 0, xa, ya);
    w().Picture1.MouseMove(1, 0, xa + 50, ya);
    w().Picture1.MouseUp(1, 0, xa + 50, ya);
    uguale(vista(), fermo, "linea");
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);

    // The DXF: the project's own name, the header and line types first; the same bytes again.
    const std::size_t n = messaggi().size();
    invia("DXF");
    const fs::path dxf = lavori() / "Doc" / "Sbalzo.v1.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    etichette_test::NessunTestoSuLinee(dxf, "sbalzo-angolo-tavola.png");
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_NE(messaggi().back().find("Creazione del file completata."), std::string::npos);
    const std::string primo = contenuto(dxf);
    EXPECT_LT(primo.find("$LTSCALE"), primo.find("ENTITIES"));
    EXPECT_NE(primo.find("ACAD_ISO10W100"), std::string::npos);
    w().Move(0, 0, w().Width() - 1500, w().Height() - 1000);
    invia("DXF");
    EXPECT_EQ(contenuto(dxf), primo);
    // The print goes to a PDF without a printer.
    invia("Stampa Disegno");
    EXPECT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(rt::map_path(w().UltimaStampaTavola))) << w().UltimaStampaTavola;

    // Another name of the same project: its own drawing, the first one left alone.
    ASSERT_TRUE(salva("Sbalzo.v2.sba"));
    w().Esegui();
    invia("Aggiorna Calcoli");
    invia("DXF");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "Sbalzo.v2.dxf"));
    EXPECT_EQ(contenuto(dxf), primo);

    // A bar edited after the re-check: the sheet refused with its reason, the file untouched.
    const fs::path dxf2 = lavori() / "Doc" / "Sbalzo.v2.dxf";
    const std::string secondo = contenuto(dxf2);
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    invia("Long_AumentaFi");
    for (const char* p : {"DXF", "Stampa Disegno", "Disegno"}) {
        invia(p);
        EXPECT_EQ(messaggi().back(), kTavolaSuperata) << p;
    }
    EXPECT_EQ(contenuto(dxf2), secondo);
    // A new re-check draws the edited bars; then an input change refuses the sheet again.
    invia("Aggiorna Calcoli");
    invia("DXF");
    EXPECT_NE(contenuto(dxf2), secondo);
    scrivi(kSaCaricoAccidentale, "500");
    invia("DXF");
    EXPECT_EQ(messaggi().back(), kRisultatiSuperatiSbalzo);
}

// The lengths written on the sheet and in its DXF: "L=" of every bar (the beam bars' details and
// the fan's schedule) and "LT=" of the stirrup, as ezdxf reads them back.
std::vector<std::string> LunghezzeDxf(const fs::path& dxf) {
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
    EXPECT_TRUE(l.ok) << l.errors;
    std::vector<std::string> v;
    for (const std::string& e : l.entities) {
        if (e.rfind("TEXT ", 0) != 0) continue;
        std::istringstream s(e);
        std::vector<std::string> t{std::istream_iterator<std::string>(s), std::istream_iterator<std::string>()};
        for (std::size_t k = 6; k < t.size(); ++k) {
            if (t[k] == "LT=" && k + 1 < t.size()) v.push_back("LT=" + t[k + 1]);
            else if (t[k].rfind("L=", 0) == 0 || t[k].rfind("LT=", 0) == 0) v.push_back(t[k]);
        }
    }
    std::sort(v.begin(), v.end());
    return v;
}

// One length a bar, whichever view gives it: the editor's label, the report's bill, the sheet and
// its DXF, after a run of the window's defaults and "Aggiorna Calcoli". By hand from the shape:
// a bar is cut to its legs as the sheet writes them, each in whole cm, added up (so the figures
// on its shape add up to its length); the stirrup is two legs round the beam inside the cover,
// 2 (b − 2c) + 2 (H − 2c), and two hooks of the options' "AncStaf". The bill weighs the stirrups
// the sheet draws in plan.
TEST_F(DisegnoSbalzoAng, UnaLunghezzaPerFerro) {
    apri();
    ASSERT_TRUE(salva("Lunghezze.sba"));
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    invia("Aggiorna Calcoli");
    ASSERT_TRUE(w().TavolaPronta());
    invia("DXF");
    const fs::path dxf = lavori() / "Doc" / "Lunghezze.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    const FerriLongTab& f = Armature.Ferri;
    const auto cm = [](double x) { return std::nearbyint(x); };
    const auto etichetta = [&](int i) {
        const std::string t = f.TestoFerro(i).str();
        return std::stod(t.substr(t.find("L=") + 2));
    };
    const ComputoSbalzoAng& bill = w().UltimaRelazione().Computo;
    const auto nel_computo = [&](const std::string& rif) {
        for (const RigaComputoSbalzoAng& r : bill.Righe)
            if (r.Riferimento == rif) return r.Voce;
        ADD_FAILURE() << rif << " not in the bill";
        return VoceComputoFerri{};
    };
    std::vector<std::string> attese;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        SCOPED_TRACE("Pos. " + std::to_string(f.NumPosizione(i)));
        double L = 0;
        for (int k = 1; k < f.NumVertici(i); ++k)
            L += cm(std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k)));
        for (double gamba : {f.DeltaYSin(i), f.DeltaYDes(i)}) L += cm(std::abs(gamba));
        EXPECT_EQ(etichetta(i), L);
        EXPECT_EQ(nel_computo("Pos. " + std::to_string(f.NumPosizione(i))).Lunghezza, L);
        attese.push_back("L=" + rt::number_text(L));
    }
    // The fan's schedule: each row's length is its bar's, and its four figures add up to it.
    const TabellaVentaglio& tb = w().UltimaTavola().Tabella;
    const int primo = w().UltimaTavola().NumFerriSup + w().UltimaTavola().NumFerriInf + 1;
    ASSERT_EQ(static_cast<int>(tb.Righe.size()), Armature.NumFerri - primo + 1);
    for (std::size_t j = 0; j < tb.Righe.size(); ++j) {
        const RigaTabellaVentaglio& r = tb.Righe[j];
        const double L = etichetta(primo + static_cast<int>(j));
        EXPECT_EQ(r.Lunghezza, "L=" + rt::number_text(L)) << r.Posizione;
        EXPECT_EQ(r.QuotaInterna + r.QuotaSuperiore + r.QuotaAncoraggio + r.QuotaRitorno, L) << r.Posizione;
    }
    // The stirrup.
    const RisultatiSbalzoAng& ris = w().Risultati();
    const DatiSbalzoAng& d = w().dati();
    const double Ls = 2 * (ris.BaseTraveContrappeso - 2 * d.Copriferro) + 2 * (d.AltezzaSolaio - 2 * d.Copriferro) +
                      2 * OpzioniModulo.AncStaf;
    EXPECT_EQ(Armature.Staffe.LunghezzaStaffa(1), Ls);
    const VoceComputoFerri staffe = nel_computo("Staffe trave di contrappeso");
    EXPECT_EQ(staffe.Lunghezza, Ls);
    EXPECT_EQ(w().UltimaTavola().Staffa.LunghezzaSviluppata, Ls);
    EXPECT_EQ(staffe.Numero, static_cast<int>(w().UltimaTavola().Staffe.size()));
    attese.push_back("LT=" + rt::number_text(Ls));
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(LunghezzeDxf(dxf), attese);
}

// A DXF that cannot be written says why and never "completata"; a project name that could reach
// another folder names no file; nothing is left behind.
TEST_F(DisegnoSbalzoAng, DxfCheNonSiPuoScrivere) {
    apri();
    w().Esegui();
    invia("Aggiorna Calcoli");
    ASSERT_TRUE(w().TavolaPronta());
    // A project never saved: its drawing by the module's unnamed base, replaced by the next export.
    invia("DXF");
    const fs::path senza_nome = lavori() / "Doc" / "Senza Nome_sba.dxf";
    ASSERT_TRUE(fs::exists(senza_nome));
    { std::ofstream(senza_nome) << "vecchio"; }
    invia("DXF");
    EXPECT_NE(contenuto(senza_nome), "vecchio");
    // "\Doc" missing.
    fs::remove_all(lavori() / "Doc");
    const int fatte = conta("completata");
    invia("DXF");
    EXPECT_EQ(conta("completata"), fatte);
    EXPECT_GE(conta("Percorso del file non valido."), 1);
    EXPECT_FALSE(fs::exists(lavori() / "Doc"));
    // "\Doc" a file: the cause told, the file left as it was.
    { std::ofstream(lavori() / "Doc") << "x"; }
    invia("DXF");
    EXPECT_EQ(conta("completata"), fatte);
    EXPECT_EQ(contenuto(lavori() / "Doc"), "x");
    fs::remove(lavori() / "Doc");
    fs::create_directories(lavori() / "Doc");
    // A base name with a folder separator names no file.
    Percorsi.NomeFileBase = "..\\altrove";
    invia("DXF");
    EXPECT_EQ(conta("completata"), fatte);
    EXPECT_TRUE(fs::is_empty(lavori() / "Doc"));
}

// The words the window does not answer clear the tag and change nothing; the bar dialogs are not
// this window's: "Long_Modifica" only names the bar in the dialog's caption.
TEST_F(DisegnoSbalzoAng, ParoleSenzaEffetto) {
    apri();
    w().Esegui();
    invia("Aggiorna Calcoli");
    ASSERT_TRUE(w().TavolaPronta());
    invia("Nascondi Controlli");
    invia("Disegno");
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    const std::string impronta = ImprontaArmature(Armature);
    const std::array<double, 4> v = vista();
    const std::size_t n = messaggi().size();
    for (const char* p : {"Parola Sconosciuta", "Mostra Diagrammi", "Chiudi Diagrammi", "Staf_Modifica", "Long_Modifica",
                          "Long_AllineaRampa", "Staf_Duplica"}) {
        invia(p);
        EXPECT_EQ(w().Tag(), "") << p;
        EXPECT_EQ(ImprontaArmature(Armature), impronta) << p;
        uguale(vista(), v, p);
        EXPECT_TRUE(w().Picture1.Visible()) << p;
    }
    EXPECT_EQ(messaggi().size(), n);
    EXPECT_FALSE(frmFerriLong().Visible());
    EXPECT_EQ(frmFerriLong().LabelPos.Caption().rfind("Posizione 1  -  ", 0), 0u) << frmFerriLong().LabelPos.Caption();
    invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// The report view of this window: the box stays where the re-check laid it out, whatever the
// window's size since; closed with the drawing button down, it brings the input back all the
// same (the lateral window keeps its drawing then).
TEST_F(DisegnoSbalzoAng, VistaRelazione) {
    apri();
    w().Esegui();
    invia("Aggiorna Calcoli");
    ASSERT_TRUE(w().TavolaPronta());
    const auto posto = [this] {
        return std::array<double, 4>{w().RTBox.left_twips(), w().RTBox.top_twips(), w().RTBox.width_twips(),
                                     w().RTBox.height_twips()};
    };
    const std::array<double, 4> scritta = posto();
    EXPECT_NEAR(scritta[2], 760 * 15, 15);
    w().Move(0, 0, w().Width() - 1500, w().Height() - 1000);
    for (const char* p : {"Apri Relazione", "Mostra Relazione"}) {
        invia("Nascondi Controlli");
        invia(p);
        EXPECT_EQ(posto(), scritta) << p;
        EXPECT_TRUE(w().PicTop.Visible()) << p;
        EXPECT_TRUE(w().PicLef.Visible()) << p;
    }
    EXPECT_FALSE(w().SSTab1.Visible());
    invia("Nascondi Controlli");
    invia("Disegno");
    invia("Apri Relazione");
    ASSERT_TRUE(PulsanteBarraStrum(9)->Enabled());
    PulsanteBarraStrum(31)->SetValue(platform::tbrPressed);
    invia("Chiudi Relazione");
    EXPECT_FALSE(w().RTBox.Visible());
    EXPECT_FALSE(w().PicLef.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(PulsanteBarraStrum(9)->Enabled());  // the zoom off
    PulsanteBarraStrum(31)->SetValue(platform::tbrUnpressed);
}

// A bend longer than the sheet can write (set after the run, past any check of the run's): the
// pass stops saying which step and what to correct, and the sheet's commands then give that
// cause, not that "Aggiorna Calcoli" was never run.
TEST_F(DisegnoSbalzoAng, ASheetThatFailsSaysWhyAndIsNotOffered) {
    apri();
    ASSERT_TRUE(salva("Sbalzo.v2.sba"));
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    const double piega = OpzioniModulo.AncorL;
    OpzioniModulo.AncorL = 1e6;
    const std::size_t n = messaggi().size();
    invia("Aggiorna Calcoli");
    EXPECT_FALSE(w().TavolaPronta());
    ASSERT_GT(messaggi().size(), n);
    const std::string detto = messaggi()[n];
    EXPECT_TRUE(detto.starts_with(kTavolaNonPreparata)) << detto;
    EXPECT_NE(detto.find("\"Piega a squadro\""), std::string::npos) << detto;
    EXPECT_FALSE(fs::exists(lavori() / "Img" / "Sbalzo.v2.bmp"));
    for (const char* p : {"DXF", "Disegno", "Stampa Disegno"}) {
        const std::size_t k = messaggi().size();
        invia(p);
        ASSERT_EQ(messaggi().size(), k + 1) << p;
        EXPECT_TRUE(messaggi().back().starts_with(kTavolaFallita)) << p << ": " << messaggi().back();
        EXPECT_NE(messaggi().back().find("\"Piega a squadro\""), std::string::npos) << p;
    }
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "Sbalzo.v2.dxf"));
    // The option put right, the sheet is drawn.
    OpzioniModulo.AncorL = piega;
    invia("Aggiorna Calcoli");
    EXPECT_TRUE(w().TavolaPronta());
}

}  // namespace
}  // namespace dunor
