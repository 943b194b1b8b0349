// The same beam run again gives the same numbers: the analysis, the design and the bars laid
// out by a run depend on the input alone, not on what an earlier run left in the window (the
// picture's scale, the tables, the options). Compared field by field, every double exactly: the
// same arithmetic on the same input leaves the same bits, and a difference, however small,
// comes from state carried over.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/trave_con_aggiorna_calcoli.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/paths.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"

namespace dunor::testing {
namespace {

// The first difference found, as "path: a ≠ b"; `tolleranza` is relative, for doubles only.
class Confronto {
public:
    explicit Confronto(double tolleranza = 0) : tolleranza_(tolleranza) {}
    const std::string& differenza() const { return diff_; }

    template <class T>
    void operator()(const std::string& via, const T& a, const T& b) {
        if (!diff_.empty()) return;
        if constexpr (std::is_floating_point_v<T>) {
            const double scarto = std::fabs(static_cast<double>(a) - static_cast<double>(b));
            if (!(scarto <= tolleranza_ * std::fabs(static_cast<double>(a)))) segna(via, a, b);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            if (a != b) segna(via, a, b);
        } else if constexpr (std::is_same_v<T, Booleano>) {
            if (a != b) segna(via, a.v, b.v);
        } else if constexpr (requires { a.str(); }) {
            if (a != b) segna(via, a.str(), b.str());
        } else {
            if (a.size() != b.size()) return segna(via + ".size()", a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                const typename T::value_type x = a[i], y = b[i];
                (*this)(via + "[" + std::to_string(i) + "]", x, y);
            }
        }
    }

private:
    template <class V>
    void segna(const std::string& via, const V& a, const V& b) {
        std::ostringstream s;
        s.precision(17);
        s << via << ": " << a << " ≠ " << b;
        diff_ = s.str();
    }
    double tolleranza_;
    std::string diff_;
};

std::string DifferenzaRisultati(const RisultatiTrave& a, const RisultatiTrave& b) {
    Confronto c;
#define C(x) c(#x, a.x, b.x)
    C(Parametri.MetodoCalcolo); C(Parametri.AnalisiTutteCdC); C(Parametri.Copriferro); C(Parametri.SigmaCAmm);
    C(Parametri.SigmaFeAmm); C(Parametri.TauC0); C(Parametri.FiMinPrinc); C(Parametri.FiMinPar);
    C(Parametri.FiMinStaf); C(Parametri.PassoMinStaf); C(Parametri.TaglioParete); C(Parametri.NumDiametri);
    C(Parametri.Psi0); C(Parametri.Psi1); C(Parametri.Psi2);
    C(Trave.NumCampate); C(Trave.NomeAppoggio); C(Trave.LarghezzaAppoggio); C(Trave.Psi0); C(Trave.Psi1);
    C(Trave.Psi2); C(Trave.CaricoVarPrincipale); C(Trave.CoeffRaraCarDistr); C(Trave.CoeffQPCarDistr);
    C(Trave.CoeffFrequenteCarDistr); C(Trave.CoeffRaraForze); C(Trave.CoeffQPForze); C(Trave.CoeffFrequenteForze);
    C(Trave.CoeffRaraCoppie); C(Trave.CoeffQPCoppie); C(Trave.CoeffFrequenteCoppie); C(Trave.CoeffRaraCampata);
    C(Trave.CoeffQPCampata); C(Trave.CoeffFrequenteCampata); C(Trave.InMetri); C(Trave.ValoriDiCalcolo);
    C(Trave.Campate.size());
    for (std::size_t i = 0; i < a.Trave.Campate.size() && i < b.Trave.Campate.size(); ++i) {
        C(Trave.Campate[i].LuceCampata); C(Trave.Campate[i].CaricoG1); C(Trave.Campate[i].CaricoG2);
        C(Trave.Campate[i].BaseAnima); C(Trave.Campate[i].BaseMaggiore); C(Trave.Campate[i].AltezzaAla);
        C(Trave.Campate[i].AltezzaTotale); C(Trave.Campate[i].CarDistr.size()); C(Trave.Campate[i].Forze.size());
        C(Trave.Campate[i].Coppie.size());
    }
    C(Riuscito); C(Messaggio); C(Avvisi); C(n); C(Ecm); C(Fcd); C(Fyd); C(Fyk); C(Fctm); C(TipoAcciaio);
    C(SigmaAcciaio); C(TipoSezione); C(AreaSezione); C(InerziaSezione); C(AltezzaStaffa); C(XInizioCampata);
    C(AltezzaUtileX); C(LunghezzaTotale); C(LuceSbalzoSin); C(LuceSbalzoDes); C(RapportoMinFerriSup);
    C(MaxFerri); C(MaxStaffe); C(CaricoVariabileCampata); C(CampataCaricata); C(CaricoCondizione);
    C(MomentoCarichiSbalzoSin); C(MomentoCarichiSbalzoDes); C(QEquivSbalzoSin); C(QEquivSbalzoDes);
    C(TaglioSbalzoSin); C(TaglioSbalzoDes); C(CaricoPermSbalzoSin); C(CaricoPermSbalzoDes);
    C(CaricoVarSbalzoSin); C(CaricoVarSbalzoDes); C(CaricoSbalzoSin); C(CaricoSbalzoDes); C(MomentoSbalzoSin);
    C(MomentoSbalzoDes); C(RigidezzaFlessionale); C(FattoreRipartizioneSin); C(FattoreRipartizioneDes);
    C(MomentoSinNodo); C(MomentoAppoggioCondizione); C(CicliDistribuzione); C(MomentoMaxCondizione);
    C(TaglioSinCondizione); C(TaglioDesCondizione); C(MomentoAppoggio); C(MomentoAppoggioEstremo);
    C(MomentoMaxAppoggi); C(AppoggioMomentoMax); C(MomentoCampata); C(MomentoNegCampata); C(TaglioSinMax);
    C(TaglioDesMax); C(MomentoMaxCampate); C(CampataMomentoMax); C(TaglioMax); C(CampataTaglioMax);
    C(AppoggioTaglioMax); C(Diametri); C(AreeDiametri); C(TestiDiametri); C(AltezzaUtile); C(ArmNecInferiore);
    C(ArmNecSuperiore); C(ArmNecAppoggio); C(ArmNecCampataMax); C(ArmNecAppoggioMax); C(FiAderenza);
    C(Diametro1); C(Diametro2); C(ArmInferiore); C(ArmSuperiore); C(ArmSbalzoSin); C(ArmSbalzoDes);
    C(Cavallotti); C(AreaArmSupAppoggio); C(AreaArmInfAppoggio); C(TestoArmSupAppoggio);
    C(TestoArmInfAppoggio); C(AreaArmSupCampata); C(AreaArmInfCampata); C(TestoArmSupCampata);
    C(TestoArmInfCampata); C(DiametroMaxCampata); C(CampataVerificaAppoggio); C(FormaAppoggio);
    C(FormaCampata); C(AsSupVerificaAppoggio); C(AsInfVerificaAppoggio); C(AsSupVerificaCampata);
    C(AsInfVerificaCampata); C(MuAppoggio); C(AsseNeutroAppoggio); C(MuCampata); C(AsseNeutroCampata);
    C(ArmPareteSx); C(ArmPareteDx); C(AreaParetiMax); C(AppoggioParetiMax); C(NumBracciStaffe);
    C(DiametroStaffe); C(IndiceDiametroStaffe); C(PassoStaffeSx); C(PassoStaffeDx); C(PassoStaffeCentrale);
    C(ArmNecStaffeSx); C(ArmNecStaffeDx); C(PassoStaffeMin); C(CampataPassoMin); C(ArmNecStaffeTaglioMax);
    C(VRdTaglio); C(VRsdTaglio); C(VRcdTaglio); C(SigCRaraAppoggio); C(SigSRaraAppoggio); C(SigCQPAppoggio);
    C(SigSQPAppoggio); C(SigCRaraCampata); C(SigSRaraCampata); C(SigCQPCampata); C(SigSQPCampata);
    C(MomentoFessQPAppoggio); C(MomentoFessFreqAppoggio); C(AperturaFessQPAppoggio);
    C(AperturaFessFreqAppoggio); C(MomentoFessQPCampata); C(MomentoFessFreqCampata); C(AperturaFessQPCampata);
    C(AperturaFessFreqCampata); C(SigmaCAppoggio); C(SigmaFeAppoggio); C(SigmaCCampata); C(SigmaFeCampata);
    C(FrecciaCampata); C(FrecciaMax); C(CampataFrecciaMax); C(EstensioneCavDx); C(EstensioneCavSx);
    C(EstensioneSupDx); C(EstensioneSupSx); C(EstensioneSbalzoSin); C(EstensioneSbalzoDes);
    C(EstensioneInfSx); C(EstensioneInfDx); C(EstensioneParSx); C(EstensioneParDx); C(NumGruppiCavallotti);
    C(BloccoStaffeCampata); C(TauMaxTaglio);
#undef C
    return c.differenza();
}

// Rows 1 … righe of every member of a bar table as its values, one list a member, named by the
// member's place in the table and the row (and vertex).
struct ValoreTabella {
    std::string via;
    double numero = 0;   // doubles and floats
    long long intero = 0;  // whole numbers and Booleans
    std::string testo;
};

template <class Tabella>
std::vector<ValoreTabella> ValoriTabella(Tabella& t, int righe, const char* nome) {
    std::vector<ValoreTabella> v;
    int membro = 0;
    const auto valore = [](std::string via, const auto& x) {
        using T = std::decay_t<decltype(x)>;
        ValoreTabella e{std::move(via)};
        if constexpr (std::is_floating_point_v<T>) e.numero = x;
        else if constexpr (std::is_arithmetic_v<T>) e.intero = x;
        else if constexpr (std::is_same_v<T, Booleano>) e.intero = x.v;
        else e.testo = x.str();
        return e;
    };
    t.per_ogni_membro([&](auto& m) {
        const std::string via = std::string(nome) + " member " + std::to_string(membro++);
        if constexpr (requires { m(0L, 0L); }) {
            for (long i = 1; i <= righe && i <= m.ubound(1); ++i)
                for (long j = m.lbound(2); j <= m.ubound(2); ++j)
                    v.push_back(valore(via + " (" + std::to_string(i) + ", " + std::to_string(j) + ")", m(i, j)));
        } else {
            for (long i = 1; i <= righe && i <= m.ubound(); ++i) v.push_back(valore(via + " (" + std::to_string(i) + ")", m(i)));
        }
    });
    return v;
}

template <class Tabella>
std::string DifferenzaTabella(Tabella& a, Tabella& b, int righe, const char* nome, double tolleranza) {
    const std::vector<ValoreTabella> va = ValoriTabella(a, righe, nome), vb = ValoriTabella(b, righe, nome);
    Confronto c(tolleranza);
    c(std::string(nome) + " values", va.size(), vb.size());
    for (std::size_t k = 0; k < va.size() && k < vb.size(); ++k) {
        c(va[k].via, va[k].numero, vb[k].numero);
        c(va[k].via, va[k].intero, vb[k].intero);
        c(va[k].via, va[k].testo, vb[k].testo);
    }
    return c.differenza();
}

std::string DifferenzaArmature(StatoArmature& a, StatoArmature& b, double tolleranza = 0) {
    if (a.NumFerri != b.NumFerri || a.NumStaffe != b.NumStaffe)
        return "bars " + std::to_string(a.NumFerri) + "/" + std::to_string(a.NumStaffe) + " ≠ " +
               std::to_string(b.NumFerri) + "/" + std::to_string(b.NumStaffe);
    std::string d = DifferenzaTabella(a.Ferri, b.Ferri, a.NumFerri, "Ferri", tolleranza);
    if (d.empty()) d = DifferenzaTabella(a.Staffe, b.Staffe, a.NumStaffe, "Staffe", tolleranza);
    return d;
}

class RipetizioneTrave : public TraveDigitataProva {
protected:
    // Three spans of 5 m and a 155 cm left cantilever, 30 × 50, G1 1500, a couple in span 1.
    void scrivi_trave() {
        scrivi_caselle();
        const char* luci[4] = {"155", "500", "500", "500"};
        for (int r = 1; r <= 4; ++r) campata(r, luci[r - 1]);
        for (int r = 1; r <= 4; ++r) cella(1, r, 2, "30");
        cella(2, 2, 3, "1");
        cella(5, 1, 1, "400");
        cella(5, 1, 2, "52,6");
    }
    void esegui() {
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
        ASSERT_TRUE(trave().ArmaturaPronta());
    }
    // A uniform stirrup block dragged from the palette into span 2, as the user places one; its
    // dialog closed with Annulla (the proposed block stays). The block's row.
    int aggiungi_blocco() {
        ui.on_modal("frmFerriStaf", [](platform::Form& f) { f.control<platform::CommandButton>("cmdAnnulla").click(); });
        auto& p = trave().Toolbar3;
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(300 / p.event_unit_twips_x()),
                     static_cast<float>(1700 / p.event_unit_twips_y()));
        p.mouse_up(platform::vbLeftButton, 0, 0, 0);
        const TraveArmature& t = trave().trave_armatura();
        trave().PicArm6.mouse_move(0, 0, static_cast<float>(t.XA[2] + 100), static_cast<float>(-(t.YOrigineArm - 60)));
        return Armature.NumStaffe;
    }
};

// The first run of the session and a second one of the same input; then a block the user
// places after each. The labels the editor places after a run are measured in the editor's
// font whatever scale the picture had before it: before the first run it has none of its own.
TEST_F(RipetizioneTrave, ASecondRunGivesTheNumbersOfTheFirst) {
    scrivi_trave();
    esegui();
    const RisultatiTrave r1 = trave().risultati();
    StatoArmature a1 = Armature;
    const std::string impronta1 = ImprontaArmature(Armature);
    const int j1 = aggiungi_blocco();
    ASSERT_EQ(j1, a1.NumStaffe + 1);
    // Its label centred over it, as wide as the picture shows the text at the drawing's scale.
    const StaffeTab& s = Armature.Staffe;
    const double larghezza = trave().PicArm6.text_width("00 f8/00\"");
    EXPECT_NEAR(s.XEtichettaBlocco(j1) + larghezza / 2, s.XVerticeBlocco(j1, 1) + s.Lbloc(j1) / 2, 1e-9);
    StatoArmature b1 = Armature;

    // The bars edited: the run asks to save them first; No lays them out again from the design.
    ui.answer_message(platform::vbNo);
    esegui();
    EXPECT_EQ(DifferenzaRisultati(r1, trave().risultati()), "");
    EXPECT_EQ(DifferenzaArmature(a1, Armature), "");
    EXPECT_TRUE(ImprontaArmature(Armature) == impronta1);
    const int j2 = aggiungi_blocco();
    ASSERT_EQ(j2, j1);
    EXPECT_EQ(DifferenzaArmature(b1, Armature), "");
}

// The ".arm" holds each double in 15 significant digits (single values in 7): the bars loaded
// are those saved to that precision, and every whole number and text as it was.
TEST_F(RipetizioneTrave, TheBarsLoadedAreTheBarsSavedToTheFilesDigits) {
    scrivi_trave();
    ui.answer_file_dialog((lavori() / "ripetuta.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    esegui();
    StatoArmature salvate = Armature;
    trave().BarraArmature.click_button(2);
    ASSERT_TRUE(std::filesystem::exists(rt::map_path(trave().FileArmatura())));
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(DifferenzaArmature(salvate, Armature, 5e-14), "");
    EXPECT_FALSE(trave().ArmatureDaSalvare());
}

}  // namespace
}  // namespace dunor::testing
