// The parameter boxes of the first tab, the material lists, the table of suggested soil
// constants and the window's answers to the main window's switches.
#include <algorithm>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/blocco_materiali.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "common/util/numeri_input.h"
#include "modules/inverted_beam/analysis/trave_rov_analisi.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr platform::Color kGrigioBloccato = platform::RGB(224, 224, 224);

}  // namespace

// The program-wide materials from the record's values.
void TraveRov::aggiorna_materiali() {
    StatoMateriali& m = Materiali;
    m.Copriferro = dati_.Copriferro;
    m.Rck = dati_.Rck;
    m.SigmaCAmm = dati_.SigmaCAmm;
    m.TauC0 = dati_.TauC0;
    m.TauC1 = dati_.TauC1;
    m.TauTorsione = dati_.TauTorsione;
    m.SigmaFeAmm = dati_.SigmaFeAmm;
    m.Fcd = dati_.Fcd;
    m.TauRd = dati_.TauRd;
    m.Fctd = dati_.Fctd;
    m.Fyk = dati_.Fyk;
    m.Fyd = dati_.Fyd;
    m.CoeffOmog = dati_.CoeffOmog;
}

void TraveRov::MostraParametri() {
    for (int i = 0; i < kNumCampiTraveRov; ++i) {
        TXT_Dati[i].SetText(dati_.TestoDati[i]);
        ValoriDati[i] = ValoreCasellaRov(dati_.TestoDati[i]);
    }
}

void TraveRov::TXT_Dati_Change(int i) {
    // A derived value written by the window is in the record already.
    if (in_valori_derivati_) return;
    if (Modulo.FormCaricato && !in_cambio_campate_) {
        const std::string testo = TXT_Dati[i].Text();
        if (i == kRovNumCampate) {
            const CampateCasella c = CampateDaCasellaRov(testo);
            if (c.rifiutato) {
                // A count beyond the bound would size every array and grid by it: refused, the box
                // and the beam as they were.
                in_cambio_campate_ = true;
                TXT_Dati[0].SetText(testo_campate_);
                TXT_Dati[0].SetSelLength(static_cast<int>(testo_campate_.size()));
                in_cambio_campate_ = false;
                platform::MsgBox(kMessaggioCampateRov, platform::vbExclamation, Caption());
                return;
            }
            Modulo.DatiModificati = true;
            const std::string intero = std::to_string(c.campate);
            if (testo != intero) {
                TXT_Dati[0].SetText(intero);  // its own change takes the count
                return;
            }
            testo_campate_ = intero;
            dati_.TestoDati[0] = intero;
            ValoriDati[0] = c.campate;
            cambia_campate(c.campate);
        } else {
            Modulo.DatiModificati = true;
            dati_.TestoDati[i] = testo;
            ValoriDati[i] = rt::try_number(testo).value_or(0);
            const int n = dati_.NumCampate;
            AcquisisciParametriRov(dati_);
            dati_.NumCampate = n;
            aggiorna_materiali();
            if (i == kRovRck && Metodo.ModoTensioni == 1) TensioniAmmissibili();
            else if (i == kRovRck || i == kRovFyk) mostra_valori_derivati();
        }
    }
    Anteprima(i);
}

void TraveRov::cambia_campate(int n) {
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    SSTab1.SetTabEnabled(1, true);
    SSTab1.SetTabEnabled(2, true);
    // The grids keep their cells by row: the arrays are refilled from them.
    DimensionaTraveRov(dati_, n);
    for (int p = 0; p < kPagineTraveRov; ++p) {
        SettaggioGriglia(p);
        AcquisisciGriglia(p);
    }
    // The codes live in the column of the limit-state grid, not in its reading back.
    if (GridTraRov[1].Cols() > 7)
        for (int i = 1; i <= n + 1 && i < GridTraRov[1].Rows(); ++i)
            dati_.CodiceCarico[i] = rt::cint(std::clamp(ValoreCellaRov(GridTraRov[1].TextMatrix(i, 7)), 0.0, 6.0));
    Modulo.GrigliaPronta = pronta;
}

void TraveRov::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        for (int s = 1; s <= kNumCampiTraveRov; ++s) {
            auto& box = TXT_Dati[(i + s) % kNumCampiTraveRov];
            if (box.usable()) {
                box.SetFocus();
                break;
            }
        }
        return;
    }
    k = FiltraTastoCasella(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
}

void TraveRov::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    if (i == kRovCostanteElastica) {
        GrigliaSottofond();
        GridCostante.SetVisible(true);
        lbCostante.SetVisible(true);
    }
    Anteprima(i);
}

void TraveRov::TXT_Dati_LostFocus(int i) {
    if (i == kRovCostanteElastica) {
        GridCostante.SetVisible(false);
        lbCostante.SetVisible(false);
        // The focus goes on to box 2, unless the user picked another box or list himself: what
        // he types next is meant for the one he picked.
        const platform::Control* verso = ActiveControl();
        bool scelto = verso == &Combo1 || verso == &Combo2;
        for (int k = 0; k < kNumCampiTraveRov; ++k) scelto = scelto || verso == &TXT_Dati[k];
        if (!scelto && TXT_Dati[kRovSporgenzaSottofond].usable()) TXT_Dati[kRovSporgenzaSottofond].SetFocus();
    }
    if (i == kRovCopriferro) TXT_Dati[i].SetText(rt::number_text(ValoriDati[i]));
}

void TraveRov::GrigliaSottofond() {
    static constexpr const char* kTerreni[5][2] = {{"Argilla e limi", "0,5 ÷ 1"},
                                                   {"Argilla compatta", "1 ÷ 5"},
                                                   {"Sabbia sciolta", "0,4 ÷ 1"},
                                                   {"Sabbia mediam. sciolta", "1 ÷ 3"},
                                                   {"Sabbia compatta", "3 ÷ 10"}};
    auto& g = GridCostante;
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetRows(5);
    g.SetCols(2);
    g.SetColWidth(0, 1850);  // the longest soil name whole in the desktop font
    g.SetColWidth(1, 800);
    for (int c = 0; c < 2; ++c) g.SetColAlignment(c, platform::flexAlignLeftCenter);
    for (int r = 0; r < 5; ++r) {
        g.SetRowHeight(r, 470);
        for (int c = 0; c < 2; ++c) g.SetTextMatrix(r, c, kTerreni[r][c]);
    }
    // Display only: shown from its first cell.
    g.SetRow(0);
    g.SetCol(0);
    g.SetTopRow(0);
    g.SetLeftCol(0);
}

void TraveRov::AttivaCombo() {
    Combo1.Clear();
    for (const auto& a : kAcciaiRov) Combo1.AddItem(a.testo);
    Combo2.Clear();
    for (const auto& c : kClassiRov) Combo2.AddItem(c.testo);
    cmb_Codice.Clear();
    for (const char* c : kCategorieRov) cmb_Codice.AddItem(c);
    const int acciaio = VoceAcciaioRov(dati_.Fyk);
    if (acciaio >= 0) Combo1.SetListIndex(acciaio);
    const int classe = VoceClasseRov(dati_.Rck);
    if (classe >= 0) Combo2.SetListIndex(classe);
}

void TraveRov::Combo1_Click() {
    const int v = Combo1.ListIndex();
    if (v < 0 || v >= static_cast<int>(kAcciaiRov.size())) return;
    const AcciaioRov& a = kAcciaiRov[v];
    Materiali.TipoAcciaio = a.tipo;
    TXT_Dati[kRovSigmaFeAmm].SetText(rt::number_text(a.sigma_fe));
    dati_.Fyk = a.Fyk;
    Materiali.Fyk = a.Fyk;
    aggiorna_materiali();
    CalcolaMateriali();
    scrivi_valori_acciaio();
    // The grade sets the concrete's partial factor too.
    mostra_valori_derivati();
    CaricaDiametri(a.num_diametri);
}

void TraveRov::Combo2_Click() {
    const int v = Combo2.ListIndex();
    if (v >= 0 && v < static_cast<int>(kClassiRov.size())) {
        Materiali.ClasseCls = kClassiRov[v].testo;
        TXT_Dati[kRovRck].SetText(rt::number_text(kClassiRov[v].Rck));
    }
    MostraAvvisoClasseSperimentale(v >= kPrimaClasseSperimentale);
    aggiorna_materiali();
    CalcolaMateriali();
    scrivi_valori_acciaio();
    // In either stress mode the class gives the design strengths.
    mostra_valori_derivati();
}

// Boxes 13 and 14 and the kept values from the materials just derived. Both values are taken
// before either box is written: a box's change reads every box back into the record.
void TraveRov::scrivi_valori_acciaio() {
    const double Fyk = Materiali.Fyk, Fyd = Materiali.Fyd;
    ValoriDati[kRovFyk] = Fyk;
    ValoriDati[kRovFyd] = Fyd;
    TXT_Dati[kRovFyk].SetText(rt::format_number(Fyk, "0"));
    TXT_Dati[kRovFyd].SetText(rt::format_number(Fyd, "0.00"));
    dati_.Fyk = Fyk;
    dati_.Fyd = Fyd;
    aggiorna_materiali();
}

void TraveRov::TensioniAmmissibili() {
    const std::string rck = TXT_Dati[kRovRck].Text();
    if (!rck.empty() && rck != ",") {
        const std::array<double, 4> t = TensioniAmmissibiliRov(ValoreCasellaRov(rck));
        for (int k = 0; k < 4; ++k)
            if (t[k] > 0 && TXT_Dati[kRovSigmaCAmm + k].Text() != rt::number_text(t[k]))
                TXT_Dati[kRovSigmaCAmm + k].SetText(rt::number_text(t[k]));
    }
    mostra_valori_derivati();
}

// What the boxes show is what the run uses: the design strengths that the run derives from the
// class and the grade are written into their read-only boxes, from the boxes as they stand and
// the working materials the run starts from.
void TraveRov::mostra_valori_derivati() {
    for (int i = 1; i < kNumCampiTraveRov; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    const int n = dati_.NumCampate;
    AcquisisciParametriRov(dati_);
    dati_.NumCampate = n;
    aggiorna_materiali();
    for (const CasellaDerivataRov& c : CaselleDerivateRov(dati_, Materiali)) scrivi_valore_derivato(c.casella, c.testo);
    AcquisisciParametriRov(dati_);
    dati_.NumCampate = n;
    aggiorna_materiali();
}

void TraveRov::scrivi_valore_derivato(int i, const std::string& testo) {
    dati_.TestoDati[i] = testo;
    ValoriDati[i] = ValoreCasellaRov(testo);
    if (TXT_Dati[i].Text() == testo) return;
    in_valori_derivati_ = true;
    TXT_Dati[i].SetText(testo);
    in_valori_derivati_ = false;
}

void TraveRov::disponi_caselle() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    for (int i = 5; i <= 14; ++i) {
        const bool mostra = sl ? i >= 10 : i <= 9;
        TXT_Dati[i].SetVisible(mostra);
        LB_Voce[i].SetVisible(mostra);
        LB_UniMis[i].SetVisible(mostra);
    }
    const auto disponi = [this](const std::vector<int>& righe) {
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const double top = 300 + 420 * static_cast<double>(k + 1);
            const int i = righe[k];
            TXT_Dati[i].set_geometry_twips(4100, top, 1100, 300);
            LB_Voce[i].set_geometry_twips(150, top + 60, 3900, 255);
            LB_UniMis[i].set_geometry_twips(5300, top + 60, 1000, 255);
        }
    };
    // The other method's boxes are laid out too, where they will show.
    disponi(sl ? std::vector<int>{4, 5, 6, 7, 8} : std::vector<int>{4, 10, 11, 12});
    disponi(sl ? std::vector<int>{9, 15} : std::vector<int>{13, 14, 15});
    disponi(sl ? std::vector<int>{4, 10, 11, 12} : std::vector<int>{4, 5, 6, 7, 8});
    disponi(sl ? std::vector<int>{13, 14, 15} : std::vector<int>{9, 15});
    frm_cls.set_geometry_twips(frm_cls.left_twips(), frm_cls.top_twips(), frm_cls.width_twips(), sl ? 2390 : 2830);
    frm_fe.set_geometry_twips(frm_fe.left_twips(), sl ? 4230 : 4670, frm_fe.width_twips(), sl ? 1970 : 1530);
}

void TraveRov::OpzioneMetodo() {
    SettaggioGriglia(1);
    RiempiGriglia(1);
    disponi_caselle();
}

void TraveRov::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    for (int i = 5; i <= 14; ++i) {
        // The design strengths are the class's and the grade's in either mode: never typed.
        const bool bloccata = automatiche || std::find(kCaselleDerivateRov.begin(), kCaselleDerivateRov.end(), i) !=
                                                 kCaselleDerivateRov.end();
        TXT_Dati[i].SetLocked(bloccata);
        TXT_Dati[i].SetBackColor(bloccata ? kGrigioBloccato : platform::vbWindowBackground);
    }
    // Automatic stresses follow the class from the moment they are chosen; while a project is
    // being shown its own boxes are filled first (MostraDati).
    if (automatiche && Modulo.FormCaricato) TensioniAmmissibili();
}

// Nothing of the window changes with the loads switch: the self weight follows the section as
// the cells are edited (AnalisiCarichi) and its cells lock as they are entered.
void TraveRov::OpzioneCarichi() {}

void TraveRov::AnalisiCarichi(const std::string&) {
    calcola_peso_riga(GridTraRov[0].Row());
    Anteprima(kAnteprimaNessuno);
}

void TraveRov::calcola_peso_riga(int r) {
    const int k = r - 1;
    if (k < 0 || k > dati_.NumCampate + 1) return;
    const double peso = Materiali.PesoSpecCls > 0 ? Materiali.PesoSpecCls : 2500;
    const double p = PesoProprioRov(dati_.BaseAnima[k], dati_.BaseMaggiore[k], dati_.AltezzaAla[k],
                                    dati_.AltezzaTotale[k], peso);
    if (!(p > 0)) return;
    dati_.PesoProprio[k] = p;
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    GridTraRov[0].SetTextMatrix(r, 2, TestoCellaRov(p));
    Modulo.GrigliaPronta = pronta;
}

void TraveRov::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    Unita.UMForzaTon = si ? "[kN" : "[t";
    lbCostante.SetCaption(si ? "Costante elastica.      Valori consigliati (daN/cm³)"
                             : "Costante elastica.      Valori consigliati (kg/cm³)");
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
    LB_UniMis[1].SetCaption(si ? "[daN/cm³]" : "[kg/cm³]");
    for (auto& riga : UnitaColonna) riga.fill("");
    for (int c : {1, 3, 4, 5, 6}) UnitaColonna[0][c] = "[cm]";
    UnitaColonna[0][2] = si ? "[daN/m]" : "[kg/m]";
    UnitaColonna[1][2] = "[cm]";
    for (int c : {3, 4, 5}) UnitaColonna[1][c] = si ? "[daN]" : "[kg]";
    UnitaColonna[1][6] = si ? "[daNm]" : "[kgm]";
    for (int p = 0; p < kPagineTraveRov; ++p) SettaggioGriglia(p);
}

}  // namespace dunor
