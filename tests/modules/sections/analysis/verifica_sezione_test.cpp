// The check driver's refusals before any check, and its dispatch by check type and material.
#include "modules/sections/analysis/verifica_sezione.h"

#include <gtest/gtest.h>

#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {
namespace {

using P = PassoVerifica;

DatiDriver Rettangolo(std::string tipo, std::string materiale = "Calcestruzzo") {
    DatiDriver d;
    d.TipoVerifica = std::move(tipo);
    d.Materiale = std::move(materiale);
    d.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    d.FerriInf.NumFerri1 = 2;
    d.FerriInf.Dimensiona(2);
    for (int i = 1; i <= 2; ++i) {
        d.FerriInf.AscissaFerro(i) = i == 1 ? 4 : 26;
        d.FerriInf.OrdinataFerro(i) = 4;
        d.FerriInf.DiametroFerro(i) = 16;
    }
    d.Kmod = 0.8;
    return d;
}

TEST(Driver, RifiutiPrimaDiOgniVerifica) {
    struct Caso { const char* nome; DatiDriver d; const char* msg; };
    std::vector<Caso> casi;
    casi.push_back({"nessun tipo", Rettangolo(""), kMsgSceltaVerifica});
    casi.push_back({"tipo ignoto", Rettangolo("XYZ"), kMsgSceltaVerifica});
    DatiDriver due = Rettangolo("TA_PresFles");
    due.contorno = {{0, 0}, {0, 50}};
    casi.push_back({"due vertici", due, kMsgVerticiInsufficienti});
    DatiDriver farfalla = Rettangolo("SLU_PresFles");
    farfalla.contorno = {{0, 0}, {0, 50}, {30, 0}, {30, 50}};  // a vertex dragged across
    casi.push_back({"intrecciato", farfalla, kMsgContornoIntrecciato});
    DatiDriver fuori = Rettangolo("SLU_PresFles");
    fuori.FerriInf.AscissaFerro(2) = 34;
    casi.push_back({"ferro fuori", fuori, kMsgFerriEsterni});
    DatiDriver legno = Rettangolo("SLU_PresFles", "Legno");
    legno.Kmod = 0;
    casi.push_back({"kmod 0", legno, kMsgKmodMancante});
    casi.push_back({"SLE acciaio", Rettangolo("SLE_Fessur", "Acciaio"), kMsgSceltaVerifica});
    for (const Caso& c : casi) {
        const PianoVerifica p = PianificaVerifica(c.d);
        EXPECT_FALSE(p.ammessa) << c.nome;
        EXPECT_EQ(p.messaggio, c.msg) << c.nome;
        EXPECT_TRUE(p.passi.empty()) << c.nome;
    }
    // Collinear vertices: a zero area, refused by the triangulation's own message.
    DatiDriver piatto = Rettangolo("TA_PresFles");
    piatto.contorno = {{0, 0}, {0, 10}, {0, 20}};
    const PianoVerifica p = PianificaVerifica(piatto);
    EXPECT_FALSE(p.ammessa);
    EXPECT_FALSE(p.messaggio.empty());
    // Bars outside do not matter when the bars are left out, nor for steel.
    fuori.EscludiFerri = 1;
    EXPECT_TRUE(PianificaVerifica(fuori).ammessa);
}

TEST(Driver, ContornoCavoConTaglioNonEIntrecciato) {
    // A hollow square whose hole is joined to the rim by a cut along coincident vertices.
    const Contorno c = {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {10, 0}, {10, 10}, {30, 10},
                        {30, 30}, {10, 30}, {10, 10}, {10, 0}};
    EXPECT_FALSE(ContornoIntrecciato(c));
    EXPECT_TRUE(ContornoIntrecciato({{0, 0}, {10, 10}, {10, 0}, {0, 10}}));
}

TEST(Driver, PassiPerTipoEMateriale) {
    struct Caso { const char* tipo; const char* mat; int metodo; int dominio; std::vector<P> passi; };
    const std::vector<Caso> casi = {
        {"TA_PresFles", "Calcestruzzo", 0, 0, {P::EseguiTA}},
        {"SLU_Dominio", "Acciaio", 0, 0, {P::DominioMN}},
        {"SLU_PresFles", "Calcestruzzo", 0, 1, {P::DominioMN, P::FlessioneSLU, P::RelazioneSL}},
        {"SLU_PresFles", "Calcestruzzo", 0, 0, {P::FlessioneSLU, P::RelazioneSL}},
        {"SLU_PresFles", "Acciaio", 0, 0, {P::PassoTA_SLU, P::StabilitaAcciaio, P::RelazioneSL}},
        {"SLU_PresFles", "Legno", 1, 0, {P::LegnoSL, P::RelazioneLegno}},
        {"SLU_PresFles", "Legno", 0, 0, {P::PassoTA_SLU, P::RelazioneTA}},
        {"SLU_FlesTag", "Calcestruzzo", 0, 0, {P::FlessioneSLU}},
        {"SLU_TagTor", "Calcestruzzo", 0, 0, {P::PreparaTaglio, P::TaglioTorsioneSLU, P::RelazioneSL}},
        {"SLU_TagTor", "Legno", 1, 0, {P::PreparaTaglio, P::LegnoSL, P::RelazioneLegno}},
        {"SLE_Fessur", "Calcestruzzo", 0, 0, {P::Fessurazione, P::RelazioneSL}},
        {"SLE_TensEserc", "Calcestruzzo", 0, 0, {P::TensioniEsercizio, P::RelazioneSL}},
        {"SLE_TensEserc", "Legno", 1, 0, {P::LegnoSL, P::RelazioneLegno}},
    };
    for (const Caso& c : casi) {
        DatiDriver d = Rettangolo(c.tipo, c.mat);
        d.MetodoVerifica = c.metodo;
        d.InserisciDominio = c.dominio;
        const PianoVerifica p = PianificaVerifica(d);
        EXPECT_TRUE(p.ammessa) << c.tipo << " " << c.mat;
        EXPECT_EQ(p.passi, c.passi) << c.tipo << " " << c.mat;
    }
    DatiDriver non_caricato = Rettangolo("TA_FlesTag");
    non_caricato.DatiCaricati = 0;
    EXPECT_TRUE(PianificaVerifica(non_caricato).passi.empty());
}

}  // namespace
}  // namespace dunor::sez
