// The stiffness of a run through the window: every shape by both slab models with the three kinds
// ticked gives finite values and the main window's table of the changes; an edit or a failed run
// leaves no table on show.
#include <cmath>

#include "common/stato_unita.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {

namespace {
bool finita(const RigidezzeZona& z) {
    for (double v : {z.Ini, z.Fin, z.Var, z.Inf, z.Sup, z.Sin, z.Des, z.Foro, z.Ang, z.TraveSin, z.TraveDes,
                     z.TraveInf, z.TraveSup})
        if (!std::isfinite(v)) return false;
    return z.Ini > 0 && z.Fin > 0;
}
}  // namespace

TEST_F(FinestraForo, RigidezzaDiOgniFormaConLaTabellaDellaFinestraPrincipale) {
    platform::Label& lb = dunor().Lb_Rigidezza;
    for (platform::CheckBox* c : {&w().chkRigFle, &w().chkRigTag, &w().chkRigAss, &w().chkMostraRigid})
        c->SetValue(platform::vbChecked);
    for (int tipo = 0; tipo < 5; ++tipo) {
        for (const bool effettivo : {false, true}) {
            SCOPED_TRACE(std::to_string(tipo) + (effettivo ? " effettivo" : " equivalente"));
            w().opt_TipoForo[tipo].SetValue(true);
            (effettivo ? w().opt_CalcEffettivo : w().opt_CalcApprox).SetValue(true);
            if (tipo > 0) {
                scrivi(kForoDistXVertice, "50");
                scrivi(kForoDistYVertice, "40");
            }
            dunor().cmdElabora.click();
            const RisultatiForo* r = w().Risultati();
            ASSERT_NE(r, nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
            ASSERT_TRUE(r->RigidezzaCalcolata);
            const RigidezzeForo& k = r->Rigidezze;
            EXPECT_TRUE(k.Valido && k.Fle && k.Tag && k.Ass);
            for (const RigidezzeZona* z : {&k.FleX, &k.FleY, &k.TagX, &k.TagY, &k.AssX, &k.AssY})
                EXPECT_TRUE(finita(*z));
            // The record the report reads is the one the verdicts and the table were made of.
            EXPECT_EQ(r->VarKFleX, k.FleX.Var);
            EXPECT_EQ(r->VarKAssY, k.AssY.Var);
            EXPECT_TRUE(lb.Visible());
            EXPECT_TRUE(lb.FontBold());
            EXPECT_EQ(lb.Caption(), r->TabellaRigidezza);
            EXPECT_NE(lb.Caption().find("Sisma X"), std::string::npos);
            EXPECT_EQ(lb.top_twips(), 7300);
            EXPECT_EQ(lb.left_twips(), 120);
        }
    }
    // An edit makes the run stale: its numbers leave the main window.
    scrivi(kForoCaricoAccidentale, "201");
    EXPECT_FALSE(lb.Visible());
    dunor().cmdElabora.click();
    ASSERT_NE(w().Risultati(), nullptr);
    EXPECT_TRUE(lb.Visible());
    // The box cleared hides the table, ticked again shows the run's.
    w().chkMostraRigid.SetValue(platform::vbUnchecked);
    EXPECT_FALSE(lb.Visible());
    w().chkMostraRigid.SetValue(platform::vbChecked);
    EXPECT_TRUE(lb.Visible());
    // A run that fails shows no table of the run before.
    scrivi(kForoCaricoAccidentale, "90000");
    dunor().cmdElabora.click();
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(lb.Visible());
}

// The window sets the force unit its report and views print (it was left empty: the report's
// rows read "·m]" without their unit).
TEST_F(FinestraForo, UnitaDiForzaDellaRelazione) {
    EXPECT_EQ(Unita.UMForza, Unita.SistemaUniMis == "SI" ? "[daN" : "[kg");
    Unita.UMForza.clear();
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(Unita.UMForza, "[daN");
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(Unita.UMForza, "[kg");
}

}  // namespace dunor
