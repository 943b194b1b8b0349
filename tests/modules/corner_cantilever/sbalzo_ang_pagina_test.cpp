// The reinforcement page after a run, headless as a user sees it: every picture placed and shown,
// the plan with only the picked item thick (each top bar, the block, each fan pair and the middle
// bar), the fan read again after a duplicated U-bar, the pointer over the plan rounded to the
// snap step, and a loaded block of spacing 0 that draws the plan without stirrups.
#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/snap.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/sbalzo_ang_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoAng;

std::vector<SegmentoPianta> Spessi(const PiantaSbalzoAng& p) {
    std::vector<SegmentoPianta> v;
    for (const auto& s : p.segmenti)
        if (s.spesso) v.push_back(s);
    return v;
}

TEST_F(FinestraSbalzoAng, PaginaDopoIlCalcoloEScelta) {
    apri();
    w().Esegui();
    const RisultatiSbalzoAng& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    PaginaArmaturaSbalzoAng& p = w().PaginaArmatura;
    EXPECT_TRUE(p.Visibile());
    EXPECT_FALSE(w().SSTab1.Visible());
    for (platform::Control* c : std::initializer_list<platform::Control*>{&w().PicArm1, &w().PicArm2, &w().PicArm3,
                                                                           &w().PicArm4, &w().PicArm5, &w().PicArm6,
                                                                           &w().VScroll5, &w().VScroll6})
        EXPECT_TRUE(c->Visible());
    EXPECT_TRUE(Spessi(p.Pianta()).empty());
    const int NS = r.NumFerriSupTrave, NI = r.NumFerriInfTrave, m = r.NumFerriSbalzo / 2;
    // Picks as the editors leave them: the row (or the block) selected, the plan drawn again.
    const auto scegli = [&](int ferro, int staffa) {
        Armature.FerroSel = ferro, Armature.StaffaSel = staffa;
        p.VistaPianta();
        return Spessi(p.Pianta());
    };
    for (int k = 1; k <= NS; ++k) {
        const auto s = scegli(k, 0);
        ASSERT_EQ(s.size(), 1u) << k;
        EXPECT_EQ(s[0].parte, PartePianta::FerriSup);
        EXPECT_EQ(s[0].indice, k);
    }
    const auto blocco = scegli(0, 1);
    ASSERT_FALSE(blocco.empty());
    for (const auto& s : blocco) EXPECT_EQ(s.parte, PartePianta::Staffe);
    for (int k = 1; k <= m; ++k) {
        const auto s = scegli(NS + NI + k, 0);
        ASSERT_EQ(s.size(), 2u) << k;
        for (const auto& t : s) EXPECT_TRUE(t.parte == PartePianta::Ventaglio && t.indice == k) << k;
    }
    const auto centrale = scegli(Armature.NumFerri, 0);
    ASSERT_EQ(centrale.size(), 1u);
    EXPECT_EQ(centrale[0].indice, m + 1);
    scegli(0, 0);
}

// A duplicated U-bar pair and the rebuild that follows it: the page's fan, which the sheet reads
// too, is the rebuild's, eleven bars with no bearing left at 0, whatever view ran last.
TEST_F(FinestraSbalzoAng, VentaglioDopoUnaDuplicazione) {
    apri();
    w().Esegui();
    const RisultatiSbalzoAng& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito);
    const int ultimo = Armature.NumFerri;
    ++Armature.NumFerri;
    FerriLongTab& f = Armature.Ferri;
    f.TipoFerro(Armature.NumFerri) = f.TipoFerro(ultimo - 1);
    f.NumFerriGruppo(Armature.NumFerri) = 2;
    for (int j = 1; j <= 4; ++j) f.XVertice(Armature.NumFerri, j) = f.XVertice(ultimo - 1, j);
    f.NumVertici(Armature.NumFerri) = 4;
    const int N = NumFerriVentaglioSbalzoAng(Armature);
    ASSERT_EQ(N, 11);
    const DatiSbalzoAng& d = w().dati();
    const VentaglioSbalzo atteso = VentaglioCorrenteSbalzoAng(d, OpzioniModulo.Lateriz, r, N);
    w().PaginaArmatura.RidisegnaFerri();  // the slab view runs last, no plan view in between
    const IngressoPiantaSbalzoAng in = IngressoPiantaSbalzoAngDa(d, OpzioniModulo.Lateriz, 0, r, Armature);
    ASSERT_EQ(in.Ventaglio.Angoli.size(), 12u);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_NEAR(in.Ventaglio.Angoli[k], atteso.Angoli[k], 1e-12) << k;
        EXPECT_GT(in.Ventaglio.Angoli[k], 90) << k;
        EXPECT_LT(in.Ventaglio.Angoli[k], 180) << k;
    }
}

TEST_F(FinestraSbalzoAng, PuntatoreSullaPiantaEPasso) {
    struct Caso {
        const char* testo;
        bool spunta;
        double x, atteso, passo;
        bool svuota;
    };
    const std::vector<Caso> casi = {
        {"5", true, 12.49, 10, 5, false},   {"5", true, 12.5, 15, 5, false},   {"5", true, -12.5, -10, 5, false},
        {"5", true, -12.51, -15, 5, false}, {"0.25", true, 1.12, 1.0, 0.25, false},
        {"0.25", true, 1.13, 1.25, 0.25, false}, {"0", true, 3.4, 3, 1, true}, {"", true, 3.6, 4, 1, true},
        {"abc", true, 3.6, 4, 1, true},     {"0.004", true, 3.6, 4, 1, false}, {"5", false, 12.49, 12.49, 1, false},
    };
    for (const Caso& c : casi) {
        const auto k = CursorePiantaDa(c.x, -c.x, c.testo, c.spunta, 7, -8, 1);
        EXPECT_NEAR(k.XCursore, c.atteso, 1e-9) << c.testo << " " << c.x;
        EXPECT_NEAR(k.YCursore, c.atteso, 1e-9) << c.testo << " " << c.x;
        EXPECT_DOUBLE_EQ(k.PassoSnap, c.passo) << c.testo;
        EXPECT_EQ(k.SvuotaSnap, c.svuota) << c.testo;
        EXPECT_EQ(k.Pannello7, rt::format_number(7.0, "0.0") + "; " + rt::format_number(8.0, "0.0"));
    }
    // The lateral cantilever's plan keeps the shared routine's unit: a step below a hundredth
    // rounds with 0,01, the box kept.
    for (const char* testo : {"0.004", "0.0001"}) {
        const auto k = CursorePiantaDa(3.604, -3.604, testo, true, 7, -8);
        EXPECT_DOUBLE_EQ(k.PassoSnap, 0.01) << testo;
        EXPECT_NEAR(k.XCursore, 3.6, 1e-9) << testo;
        EXPECT_NEAR(k.YCursore, 3.6, 1e-9) << testo;
        EXPECT_FALSE(k.SvuotaSnap) << testo;
    }
    // Through the window: the box ticked with "0" is emptied, the pointer kept in the program.
    apri();
    w().Esegui();
    w().chkSnap.SetValue(platform::vbChecked);
    w().chkSnap_Click();
    w().txt_snap.SetText("0");
    w().PicArm1.MouseMove(0, 0, 12.4f, -3.6f);
    EXPECT_EQ(w().txt_snap.Text(), "");
    EXPECT_DOUBLE_EQ(Mouse.PassoSnap, 1);
    EXPECT_NEAR(Mouse.XCursore, 12, 1e-9);
    EXPECT_NEAR(Mouse.YCursore, 4, 1e-9);
    // The keys of the box: the minus refused, a second separator refused.
    for (const auto& [testo, tasto, esito] :
         {std::tuple{"", int('-'), 0}, {"2", int(rt::decimal_separator()), int(rt::decimal_separator())}}) {
        w().txt_snap.SetText(testo);
        int k = tasto;
        w().txt_snap_KeyPress(k);
        EXPECT_EQ(k, esito) << testo;
    }
    w().txt_snap.SetText(std::string("2") + rt::decimal_separator());
    int k = '.';
    w().txt_snap_KeyPress(k);
    EXPECT_EQ(k, 0);
}

TEST_F(FinestraSbalzoAng, BloccoConPassoZeroNonFermaLaPianta) {
    apri();
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    const std::size_t n = messaggi().size();
    Armature.Staffe.PasBloc(1) = 0;  // as a loaded file may hold it
    w().PaginaArmatura.VistaPianta();
    w().PaginaArmatura.VistaStaffa();
    int staffe = 0;
    for (const auto& s : w().PaginaArmatura.Pianta().segmenti) staffe += s.parte == PartePianta::Staffe;
    EXPECT_EQ(staffe, 0);
    EXPECT_FALSE(w().PaginaArmatura.Pianta().segmenti.empty());
    EXPECT_EQ(messaggi().size(), n);
}

}  // namespace
}  // namespace dunor
