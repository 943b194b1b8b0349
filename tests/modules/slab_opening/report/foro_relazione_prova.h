#pragma once
// A slab opening's re-checked run as the report receives it: the module's example slab run with
// fixed concrete widths by limit states (all three stiffness kinds ticked), its bars laid out one
// row per bar of the counts, four stirrup blocks, the seven pictures in "\Img" and the report box
// of a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/report/foro_relazione.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor::test {

struct FinestraRelazioneForo : platform::Form {
    FinestraRelazioneForo() : platform::Form("Foro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline const std::string kFi = "\xC3\xB8";
inline const char* const kImmagini[] = {"_Pianta.bmp", "_CdC.bmp", "_MT.bmp", "_AB.bmp",
                                        "_DC.bmp",     "_DA.bmp",  "_CB.bmp"};

class RelazioneForo : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "Foro - Ribassamento";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "Foro.v1.for";
        c.NomeFileBase = "Foro.v1";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        c.TestoAcciaio = "B450C";
        c.TestoClasseFe = "S275";
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        for (const char* s : kImmagini) {
            platform::Image img(60, 40, 0xFFFFFFFFu);
            for (int x = 0; x < 60; ++x) img.set_pixel(x, 20, 0xFF0000FFu);
            ASSERT_TRUE(img.save_bmp((lavori / "Img" / (std::string("Foro.v1") + s)).string()));
        }
        esegui(1, false);
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // The example by `metodo` (1 limit states), concrete or steel rim beams of fixed width.
    void esegui(int metodo, bool acciaio, const std::function<void(DatiForo&)>& ritocca = {}) {
        d = testing::ForoEsempio();
        d.ModoCarichi = 0;
        d.MetodoCalcolo = metodo;
        d.Personalizza = 1;
        d.RigFle = d.RigTag = d.RigAss = 1;
        if (acciaio) {
            d.MaterialeCA = 0;
            d.MaterialeAcciaio = 1;
            d.TensioneSnervamento = 275;
            d.ClasseFe = 1;
        }
        if (ritocca) {
            ritocca(d);
            AcquisisciParametriForo(d);
        }
        DatiMateriali b;
        b.TipoAcciaio = "B450C";
        b.ClasseCls = "C25/30";
        b.WLim1 = 0.4;
        b.WLim2 = 0.3;
        c.MaterialiProgetto = MaterialiForo(d, b);
        OpzioniForo o;
        o.PercentFe = 1;
        r = AnalisiForoDimFisse(d, c.MaterialiProgetto, o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        // By allowable stresses the example's 30 cm side beams are too narrow for their torsion
        // (τ 29,2 against 20,1 kg/cm², whatever the steel): lowered here, so that every failure a
        // test looks for is its own. By limit states their stirrups carry it.
        for (TraveForo* t : {&r.Sin, &r.Des})
            if (metodo != 1 && !acciaio) t->TauMax = std::min(t->TauMax, 0.9 * c.MaterialiProgetto.TauTorsione);
        armature();
        c.Dati = &d;
        c.Risultati = &r;
        c.Armature = &a;
        c.PesoTotaleFerri = acciaio ? 612.3 : 0;
    }
    // One row per bar of each face, in the table's order upper, left, lower, right (top then
    // bottom), 12 mm on top and 16 at the bottom; stirrup blocks ø8/15 of two legs.
    void armature() {
        a = StatoArmature{};
        a.Ferri.Dimensiona(100, 6);
        a.Staffe.Dimensiona(10);
        int i = 0;
        for (const TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des})
            for (const auto& [n, fi] : {std::pair{t->NumFerriSup, 12}, std::pair{t->NumFerriInf, 16}})
                for (int k = 0; k < n; ++k) ferro(++i, fi, 1, 400);
        a.NumFerri = i;
        for (int b = 1; b <= 4; ++b) blocco(b, 8, 2, 120, 15, 110);
        a.NumStaffe = 4;
    }
    void ferro(int i, int fi, int n, double L) {
        a.Ferri.TipoFerro(i) = "dir_inf";
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = n;
        a.Ferri.Diametro(i) = fi;
        a.Ferri.TestoFerro(i) = std::to_string(n) + kFi + std::to_string(fi) + "   L=" + rt::format_number(L, "0");
    }
    void blocco(int b, int fi, int bracci, double L, double passo, double Ls) {
        a.Staffe.NumPosizioneBlocco(b) = b;
        a.Staffe.FiBloc(b) = fi;
        a.Staffe.BracBloc(b) = bracci;
        a.Staffe.Lbloc(b) = L;
        a.Staffe.PasBloc(b) = passo;
        a.Staffe.LunghezzaStaffa(b) = Ls;
    }
    static std::string n(double x, const char* p) { return rt::format_number(x, p); }
    std::string relazione(FinestraRelazioneForo& f, EsitoRelazione* esito = nullptr) {
        const EsitoRelazione e = CreaRelazioneForo(f.RTBox, c);
        if (esito) *esito = e;
        return f.RTBox.Text();
    }

    ContestoRelazioneForo c;
    DatiForo d;
    RisultatiForo r;
    StatoArmature a;
    std::filesystem::path lavori;
};

inline bool ha(const std::string& s, const std::string& x) { return s.find(x) != std::string::npos; }

// The colour of the line that starts with `inizio` (nullopt when it is not one colour or missing).
inline std::optional<std::uint32_t> colore(FinestraRelazioneForo& f, const std::string& inizio) {
    const std::string s = f.RTBox.Text();
    const auto at = s.find(inizio);
    if (at == std::string::npos) return std::nullopt;
    const auto fine = s.find('\r', at);
    long a = 0, b = 0;
    for (std::size_t i = 0; i < fine; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) (i < at ? a : b)++;
    f.RTBox.SetSelStart(a);
    f.RTBox.SetSelLength(b);
    return f.RTBox.SelColor();
}

}  // namespace dunor::test
