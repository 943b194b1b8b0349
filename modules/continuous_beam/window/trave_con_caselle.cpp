// The parameter boxes of the first tab, the material lists and the window's reactions to the
// main window's switches.
#include "common/bars/tabelle_ferri.h"
#include "common/blocco_materiali.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "common/util/numeri_input.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/window/trave_con_impostazioni.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr const char* kAcciai[5] = {"B450C", "Fe B44k", "Fe B38k", "Fe B32k", "Fe B22k"};
constexpr const char* kTipiAcciaio[5] = {"B450C", "FeB44k", "FeB38k", "FeB32k", "FeB22k"};
constexpr double kSigmaFe[5] = {2600, 2600, 2200, 1600, 1200};
constexpr double kFyk[5] = {4500, 4300, 3750, 3150, 2150};
constexpr const char* kClassi[16] = {"C8/10",  "C12/15", "C16/20", "C20/25", "C25/30", "C28/35",
                                     "C32/40", "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                     "C60/75", "C70/85", "C80/95", "C90/105"};
constexpr double kRck[16] = {100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 670, 750, 850, 950, 1050};

}  // namespace

// The box texts that the record holds, and the program-wide materials from its values.
void TraveCon::aggiorna_materiali() {
    StatoMateriali& m = Materiali;
    m.Copriferro = dati_.Copriferro;
    m.Rck = dati_.Rck;
    m.SigmaCAmm = dati_.SigmaCAmm;
    m.TauC0 = dati_.TauC0;
    m.TauC1 = dati_.TauC1;
    m.TauTorsione = dati_.TauTorsione;
    m.Fcd = dati_.Fcd;
    m.TauRd = dati_.TauRd;
    m.Fctd = dati_.Fctd;
    m.Fyk = dati_.Fyk;
    m.Fyd = dati_.Fyd;
    m.SigmaFeAmm = dati_.SigmaFeAmm;
    m.CoeffOmog = dati_.CoeffOmog;
}

void TraveCon::AggiornaBox() {
    for (int i = 0; i < kNumCampiTrave; ++i) TXT_Dati[i].SetText(dati_.TestoDati[i]);
}

void TraveCon::TXT_Dati_Change(int i) {
    if (!Modulo.FormCaricato || in_cambio_campate_) return;
    const std::string testo = TXT_Dati[i].Text();
    if (i == 0) {
        const std::optional<int> n = CampateDaTesto(testo);
        if (!n) {
            // A count beyond the bound would size every array and grid by it, and none would turn
            // the spans into cantilevers: refused, the box and the beam as they were.
            in_cambio_campate_ = true;
            TXT_Dati[0].SetText(testo_campate_);
            // Selected, as after a refusal on the desktop: the next count typed replaces it.
            TXT_Dati[0].SetSelLength(static_cast<int>(testo_campate_.size()));
            in_cambio_campate_ = false;
            platform::MsgBox("Il numero di campate deve essere compreso fra 1 e " + std::to_string(kMaxCampate) + ".",
                             platform::vbExclamation, Caption());
            return;
        }
        Modulo.DatiModificati = true;
        const std::string intero = std::to_string(*n);
        if (testo != intero) {
            TXT_Dati[0].SetText(intero);
            return;
        }
        testo_campate_ = intero;
        // A count typed digit by digit passes through the counts of its prefixes ("12" over "2" is
        // 1, then 12). While nothing else is edited between them, every count of such a run starts
        // again from the beam as it stood before the run, so a count met in passing drops no span.
        if (riserva_campate_ && dati_ == riserva_campate_->dopo) {
            dati_ = riserva_campate_->prima;
            const bool pronta = Modulo.GrigliaPronta;
            Modulo.GrigliaPronta = false;
            for (int p = 0; p < kPagineTrave; ++p) {
                GridTraCon[p].Clear();
                SettaggioGriglia(p);
                AggiornaGriglia(p);
            }
            Modulo.GrigliaPronta = pronta;
        } else {
            riserva_campate_ = RiservaCampate{dati_, {}};
        }
        dati_.TestoDati[0] = intero;
        cambia_campate(*n);
        riserva_campate_->dopo = dati_;
    } else if (i == 11) {
        // The design strength is the steel's, not the user's: any other text goes back.
        mostra_resistenza_acciaio();
        return;
    } else {
        Modulo.DatiModificati = true;
        dati_.TestoDati[i] = testo;
        AcquisisciParametri(dati_);
        aggiorna_materiali();
        if (i == 2 && Metodo.ModoTensioni == 1) AggiornaTensioni();
        if (i == 10) mostra_resistenza_acciaio();
    }
    Anteprima(-1);
}

void TraveCon::cambia_campate(int n) {
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    for (int t = 1; t <= 3; ++t) SSTab1.SetTabEnabled(t, true);
    for (int t = 4; t <= 6; ++t) SSTab1.SetTabEnabled(t, false);
    const int prima = dati_.NumCampate;
    // The grids keep their cells by row position: the arrays are refilled from them.
    DimensionaTrave(dati_, n);
    for (int p = 0; p <= 2; ++p) {
        SettaggioGriglia(p);
        AcquisisciGriglia(p);
    }
    NomiNuoviAppoggi(prima);
    DimensionaCarichi(dati_);
    for (int p = 3; p <= 5; ++p) {
        SettaggioGriglia(p);
        AcquisisciGriglia(p);
    }
    Modulo.GrigliaPronta = pronta;
}

// A beam whose supports are lettered by their place (A, B, C … as the shipped project) names the
// supports a new span brings in the same way: the preview, the grid and the file show them at
// once. Supports named otherwise, or a name typed already, are left as they are.
void TraveCon::NomiNuoviAppoggi(int campate_prima) {
    const auto lettera = [](int i) { return i >= 1 && i <= 26 ? std::string(1, static_cast<char>('A' + i - 1)) : ""; };
    auto& g = GridTraCon[1];
    for (int i = campate_prima + 2; i <= dati_.NumCampate + 1; ++i) {
        if (!dati_.NomeAppoggio[i].empty() || lettera(i).empty() || dati_.NomeAppoggio[i - 1] != lettera(i - 1)) break;
        dati_.NomeAppoggio[i] = lettera(i);
        if (i < g.Rows()) g.SetTextMatrix(i, 1, dati_.NomeAppoggio[i]);
    }
}

void TraveCon::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        for (int s = 1; s <= kNumCampiTrave; ++s) {
            auto& box = TXT_Dati[(i + s) % kNumCampiTrave];
            if (box.usable()) {
                box.SetFocus();
                break;
            }
        }
        return;
    }
    k = FiltraTastoCasella(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
}

void TraveCon::TXT_Dati_GotFocus(int i) {
    // A new visit to the count box starts a new run of counts (see TXT_Dati_Change).
    if (i == 0) riserva_campate_.reset();
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(-1);
}

void TraveCon::AttivaCombo() {
    Combo1.Clear();
    for (const char* a : kAcciai) Combo1.AddItem(a);
    Combo2.Clear();
    for (const char* c : kClassi) Combo2.AddItem(c);
    cmb_Codice.Clear();
    for (int c = 1; c <= 12; ++c) cmb_Codice.AddItem(kCategorieCarico[c - 1]);
    // Selecting the project's own materials only shows them: their Click rules take the grade and
    // class, but the boxes keep the values read (a design strength or an allowable stress the
    // engineer typed and saved is his), so a project reopened saves as it was.
    struct Scelta {
        bool& f;
        explicit Scelta(bool& b) : f(b) { f = true; }
        ~Scelta() { f = false; }
    } scelta(scelta_da_codice_);
    const int acciaio = VoceAcciaio(dati_.Fyk);
    if (acciaio >= 0) Combo1.SetListIndex(acciaio);
    const int cls = VoceCalcestruzzo(dati_.Rck);
    if (cls >= 0) Combo2.SetListIndex(cls);
}

// Whether a material list's Click leaves box i as it is: only while the list shows the
// project's own material, and only when the box holds a value (an empty or zero box still takes
// the material's).
bool TraveCon::tieni_casella(int i) const {
    if (!scelta_da_codice_) return false;
    return rt::typed_number(TXT_Dati[i].Text()) > 0;
}

void TraveCon::scrivi_casella_materiale(int i, const std::string& testo) {
    if (!tieni_casella(i)) TXT_Dati[i].SetText(testo);
}

void TraveCon::Combo1_Click() {
    const int v = Combo1.ListIndex();
    if (v < 0 || v > 4) return;
    Materiali.TipoAcciaio = kTipiAcciaio[v];
    scrivi_casella_materiale(12, TestoValore(kSigmaFe[v]));
    Materiali.Fyk = kFyk[v];
    dati_.Fyk = kFyk[v];
    CalcolaMateriali();
    scrivi_valori_acciaio();
    try {
        CaricaDiametri(v <= 1 ? 11 : 13);
    } catch (const std::exception&) {
    }
}

void TraveCon::Combo2_Click() {
    const int v = Combo2.ListIndex();
    if (v >= 0 && v <= 15) {
        Materiali.ClasseCls = kClassi[v];
        scrivi_casella_materiale(2, TestoValore(kRck[v]));
    }
    MostraAvvisoClasseSperimentale(v > 9);
    aggiorna_materiali();
    CalcolaMateriali();
    scrivi_valori_acciaio();
}

// Boxes 10 and 11 and the record from the materials just derived. A box 10 kept as read keeps
// its value in the record too; box 11 follows box 10.
void TraveCon::scrivi_valori_acciaio() {
    const double Fyk = Materiali.Fyk;
    if (!tieni_casella(10)) dati_.Fyk = Fyk;
    scrivi_casella_materiale(10, rt::format_number(Fyk, "0"));
    aggiorna_materiali();
    mostra_resistenza_acciaio();
}

// Box 11: the limit-state design always takes the steel's design strength as fyk / γs (of box 10
// and the partial factor of the options), whatever the box held; so the box shows that figure,
// read only, in "Automatico" and "Manuale" alike, and the record and the file hold it too.
void TraveCon::mostra_resistenza_acciaio() {
    const double Fyd = MaterialiCorrenti(dati_).Fyd;
    const std::string testo = rt::format_number(Fyd, "0.00");
    dati_.Fyd = Fyd;
    dati_.TestoDati[11] = testo;
    Materiali.Fyd = Fyd;
    if (!TXT_Dati.exists(11)) return;
    auto& box = TXT_Dati[11];
    box.SetLocked(true);
    box.SetBackColor(platform::RGB(0xE0, 0xE0, 0xE0));
    if (box.Text() != testo) box.SetText(testo);
}

void TraveCon::AggiornaTensioni() {
    if (TXT_Dati[2].Text().empty()) return;
    const std::array<double, 4> t = TensioniAmmissibili(dati_.Rck);
    for (int k = 0; k < 4; ++k)
        if (t[k] > 0) TXT_Dati[3 + k].SetText(TestoValore(t[k]));
    aggiorna_materiali();
    CalcolaMateriali();
    // Taken before any box is written (each box's change rule reads the others back).
    const double Fcd = Materiali.Fcd, TauRd = Materiali.TauRd, Fctd = Materiali.Fctd;
    dati_.Fcd = Fcd;
    dati_.TauRd = TauRd;
    dati_.Fctd = Fctd;
    TXT_Dati[7].SetText(rt::format_number(Fcd, "0.00"));
    TXT_Dati[8].SetText(rt::format_number(TauRd, "0.00"));
    TXT_Dati[9].SetText(rt::format_number(Fctd, "0.00"));
}

void TraveCon::OpzioneMetodo() {
    for (int p = 3; p <= 5; ++p) {
        SettaggioGriglia(p);
        AggiornaGriglia(p);
    }
    const bool sl = Metodo.MetodoCalcolo == 1;
    const std::vector<int> cls = sl ? std::vector<int>{2, 7, 8, 9} : std::vector<int>{2, 3, 4, 5, 6};
    const std::vector<int> fe = sl ? std::vector<int>{10, 11, 13} : std::vector<int>{12, 13};
    for (int i = 2; i < kNumCampiTrave; ++i) {
        const bool mostra = (sl && (i == 2 || (i >= 7 && i <= 11) || i == 13)) ||
                            (!sl && ((i >= 2 && i <= 6) || i == 12 || i == 13));
        TXT_Dati[i].SetVisible(mostra);
        LB_Voce[i].SetVisible(mostra);
        LB_UniMis[i].SetVisible(mostra);
    }
    const auto disponi = [this](const std::vector<int>& righe, double base) {
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const double top = base + 420 * static_cast<double>(k + 1);
            const int i = righe[k];
            TXT_Dati[i].set_geometry_twips(4100, top, 1100, 300);
            LB_Voce[i].set_geometry_twips(150, top + 60, 3900, 255);
            LB_UniMis[i].set_geometry_twips(5300, top + 60, 1000, 255);
        }
    };
    // The other method's boxes are hidden but laid out too, where they will show.
    disponi(sl ? std::vector<int>{2, 3, 4, 5, 6} : std::vector<int>{2, 7, 8, 9}, 300);
    disponi(sl ? std::vector<int>{12, 13} : std::vector<int>{10, 11, 13}, 360);
    disponi(cls, 300);
    disponi(fe, 360);
    frm_cls.set_geometry_twips(frm_cls.left_twips(), frm_cls.top_twips(), frm_cls.width_twips(), sl ? 2500 : 2905);
    frm_fe.set_geometry_twips(frm_fe.left_twips(), sl ? 4050 : 4450, frm_fe.width_twips(), sl ? 2150 : 1775);
}

void TraveCon::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    for (int i : {3, 4, 5, 6, 12, 7, 8, 9, 10}) {
        TXT_Dati[i].SetLocked(automatiche);
        TXT_Dati[i].SetBackColor(automatiche ? platform::RGB(0xE0, 0xE0, 0xE0) : platform::vbWindowBackground);
    }
}

void TraveCon::OpzioneCarichi() {
    const bool automatici = Metodo.ModoCarichi == 1;
    cmdCaricoPerman.SetEnabled(automatici);
    if (automatici) AnalisiCarichi("");
}

void TraveCon::AnalisiCarichi(const std::string&) {
    auto& g = GridTraCon[0];
    const double peso = Materiali.PesoSpecCls > 0 ? Materiali.PesoSpecCls : 2500;
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    for (int r = 1; r < g.Rows(); ++r) {
        if (!NumeroCella(g.TextMatrix(r, 1))) continue;
        const int i = r - 1;
        if (i > dati_.NumCampate + 1) break;
        const double g1 = PesoProprioSezione(dati_.BaseAnima[i], dati_.BaseMaggiore[i], dati_.AltezzaAla[i],
                                             dati_.AltezzaTotale[i], peso);
        const double g2 = OpzioniModulo.Muratura ? rt::fix(OpzioniModulo.IncMuratura * 10) / 10 : 0;
        dati_.CaricoG1[i] = g1;
        dati_.CaricoG2[i] = g2;
        g.SetTextMatrix(r, 2, TestoCella(g1));
        g.SetTextMatrix(r, 3, TestoCella(g2));
    }
    Modulo.GrigliaPronta = pronta;
    Anteprima(0);
}

void TraveCon::cmdCaricoPerman_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
}

void TraveCon::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int i = 2; i <= 12; ++i) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
    for (auto& riga : UniMisGriglia) riga.fill("");
    for (int c = 1; c <= 6; ++c) UniMisGriglia[0][c] = "[cm]";
    UniMisGriglia[0][2] = si ? " [daN/m]" : " [kg/m]";
    UniMisGriglia[1][2] = "[cm]";
    UniMisGriglia[3][1] = UniMisGriglia[3][2] = si ? " [daN/m]" : " [kg/m]";
    UniMisGriglia[3][3] = UniMisGriglia[3][4] = "[cm]";
    UniMisGriglia[4][1] = si ? " [daN]" : " [kg]";
    UniMisGriglia[4][2] = "[cm]";
    UniMisGriglia[5][1] = si ? " [daNm]" : " [kgm]";
    UniMisGriglia[5][2] = "[cm]";
    for (int p = 0; p < kPagineTrave; ++p) SettaggioGriglia(p);
}

}  // namespace dunor
