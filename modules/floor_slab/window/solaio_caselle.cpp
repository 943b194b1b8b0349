// The boxes of "Dati Elastici" and "Dati Geometrici", the two material lists, the automatic
// stresses, and the window's answers to the main window's method, stress, load and unit switches.
#include "common/bars/tabelle_ferri.h"
#include "common/blocco_materiali.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/floor_slab/analysis/solaio_file.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "modules/floor_slab/analysis/solaio_carichi.h"

namespace dunor {

namespace {

constexpr platform::Color kGrigio = platform::RGB(0xE0, 0xE0, 0xE0);

void blocca(platform::TextBox& b, bool bloccata) {
    b.SetLocked(bloccata);
    b.SetBackColor(bloccata ? kGrigio : platform::vbWindowBackground);
}

}  // namespace

// The program-wide materials from the record's values.
void Solaio::aggiorna_materiali() {
    StatoMateriali& m = Materiali;
    m.CoeffOmog = dati_.CoeffOmog;
    m.Rck = dati_.Rck;
    m.SigmaCAmm = dati_.SigmaCAmm;
    m.SigmaFeAmm = dati_.SigmaFeAmm;
    m.TauC0 = dati_.TauC0;
    m.TauC1 = dati_.TauC1;
    m.TauTorsione = dati_.TauTorsione;
    m.Copriferro = dati_.Copriferro;
    m.Fcd = dati_.Fcd;
    m.TauRd = dati_.TauRd;
    m.Fctd = dati_.Fctd;
    m.Fyk = dati_.Fyk;
    m.Fyd = dati_.Fyd;
}

void Solaio::AggiornaBox() {
    for (int i = 0; i < kNumCampiSolaio; ++i) TXT_Dati[i].SetText(dati_.TestoDati[i]);
}

void Solaio::TXT_Dati_Change(int i) {
    if (in_cambio_campate_) return;
    if (!Modulo.FormCaricato) {
        Anteprima(-1);
        return;
    }
    const std::string testo = TXT_Dati[i].Text();
    if (i == kCampoNumCampate) {
        if (testo.empty()) {
            // An emptied count is one span again.
            TXT_Dati[i].SetText("1");
            return;
        }
        const std::optional<int> n = CampateDaTestoSolaio(testo);
        if (!n) {
            // A count beyond the bound would size every array and grid by it: refused, the box
            // and the slab as they were.
            in_cambio_campate_ = true;
            TXT_Dati[i].SetText(testo_campate_);
            TXT_Dati[i].SetSelStart(0);
            TXT_Dati[i].SetSelLength(static_cast<int>(testo_campate_.size()));
            in_cambio_campate_ = false;
            platform::MsgBox(MessaggioCampateSolaio(), platform::vbExclamation, Caption());
            return;
        }
        Modulo.DatiModificati = true;
        const std::string intero = std::to_string(*n);
        if (testo != intero) {
            TXT_Dati[i].SetText(intero);
            return;
        }
        testo_campate_ = intero;
        cambia_campate(*n);
        if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
        Anteprima(-1);
        return;
    }
    Modulo.DatiModificati = true;
    dati_.TestoDati[i] = testo;
    AcquisisciParametri(dati_);
    aggiorna_materiali();
    if (i == kCampoRck && Metodo.ModoTensioni == 1) AggiornaTensioni();
    const bool geometria = i == 7 || i == 8 || i == 11 || i == 12 || (i >= 16 && i <= 19);
    if (geometria && Metodo.ModoCarichi == 1) AnalisiCarichi("");
    Anteprima(-1);
}

void Solaio::cambia_campate(int n) {
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    SSTab1.SetTabEnabled(2, true);
    // A count typed digit by digit passes through the counts of its prefixes ("12" over "2" is 1,
    // then 12). While nothing else is edited between them, every count of such a run starts again
    // from the slab as it stood before the run, so a count met in passing drops no span.
    AcquisisciGriglia();
    if (riserva_campate_ && dati_ == riserva_campate_->dopo) {
        dati_ = riserva_campate_->prima;
        SettaggioGriglia();
        AggiornaGriglia();
    } else {
        riserva_campate_ = RiservaCampate{dati_, {}};
    }
    dati_.TestoDati[kCampoNumCampate] = std::to_string(n);
    // The grids keep their cells by row position: the arrays are refilled from them.
    DimensionaSolaio(dati_, n);
    SettaggioGriglia();
    AcquisisciGriglia();
    riserva_campate_->dopo = dati_;
    Modulo.GrigliaPronta = pronta;
}

void Solaio::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const int prossima = ProssimaCasellaSolaio(i, Metodo.MetodoCalcolo == 1);
        if (prossima >= 0 && TXT_Dati[prossima].usable()) TXT_Dati[prossima].SetFocus();
        return;
    }
    k = FiltraTastoCasella(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
}

void Solaio::TXT_Dati_GotFocus(int i) {
    // A new visit to the count box starts a new run of counts (see cambia_campate).
    if (i == kCampoNumCampate) riserva_campate_.reset();
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

void Solaio::AttivaCombo() {
    Combo1.Clear();
    for (const AcciaioSolaio& a : kAcciaiSolaio) Combo1.AddItem(a.voce);
    Combo2.Clear();
    for (const ClasseSolaio& c : kClassiSolaio) Combo2.AddItem(c.voce);
    const int acciaio = VoceAcciaioSolaio(dati_.Fyk);
    if (acciaio >= 0) Combo1.SetListIndex(acciaio);
    const int cls = VoceClasseSolaio(dati_.Rck);
    if (cls >= 0) Combo2.SetListIndex(cls);
}

void Solaio::Combo1_Click() {
    const int v = Combo1.ListIndex();
    if (v >= 0 && v < static_cast<int>(kAcciaiSolaio.size())) {
        const AcciaioSolaio& a = kAcciaiSolaio[v];
        Materiali.TipoAcciaio = a.TipoAcciaio;
        TXT_Dati[kCampoSigmaFeAmm].SetText(TestoCellaSolaio(a.SigmaFeAmm));
        dati_.Fyk = a.Fyk;
        aggiorna_materiali();
    }
    CalcolaMateriali();
    scrivi_valori_acciaio();
    try {
        CaricaDiametri(13);
    } catch (const std::exception&) {
    }
}

void Solaio::Combo2_Click() {
    const int v = Combo2.ListIndex();
    if (v >= 0 && v < static_cast<int>(kClassiSolaio.size())) {
        Materiali.ClasseCls = kClassiSolaio[v].voce;
        const std::string rck = TestoCellaSolaio(kClassiSolaio[v].Rck);
        if (TXT_Dati[kCampoRck].Text() != rck) TXT_Dati[kCampoRck].SetText(rck);
    }
    MostraAvvisoClasseSperimentale(v >= kPrimaClasseSperimentale);
    aggiorna_materiali();
    CalcolaMateriali();
    scrivi_valori_acciaio();
}

// Boxes 25 and 26 from the materials just derived. Both texts are taken before either box is
// written: a box's change rule reads every box back into the record.
void Solaio::scrivi_valori_acciaio() {
    const double Fyk = Materiali.Fyk, Fyd = Materiali.Fyd;
    dati_.Fyk = Fyk;
    dati_.Fyd = Fyd;
    TXT_Dati[kCampoFyk].SetText(rt::format_number(Fyk, "0"));
    TXT_Dati[kCampoFyd].SetText(rt::format_number(Fyd, "0.00"));
    aggiorna_materiali();
}

void Solaio::AggiornaTensioni() {
    if (TXT_Dati[kCampoRck].Text().empty()) return;
    const std::array<double, 4> t = TensioniAutomaticheSolaio(dati_.Rck);
    const int caselle[4] = {kCampoSigmaCAmm, kCampoTauC0, kCampoTauC1, kCampoTauTorsione};
    for (int k = 0; k < 4; ++k)
        if (t[k] > 0) TXT_Dati[caselle[k]].SetText(TestoCellaSolaio(t[k]));
    aggiorna_materiali();
    CalcolaMateriali();
    // Taken before any box is written (each box's change rule reads the others back).
    const double Fcd = Materiali.Fcd, TauRd = Materiali.TauRd, Fctd = Materiali.Fctd;
    dati_.Fcd = Fcd;
    dati_.TauRd = TauRd;
    dati_.Fctd = Fctd;
    TXT_Dati[kCampoFcd].SetText(rt::format_number(Fcd, "0.00"));
    TXT_Dati[kCampoTauRd].SetText(rt::format_number(TauRd, "0.00"));
    TXT_Dati[kCampoFctd].SetText(rt::format_number(Fctd, "0.00"));
}

void Solaio::OpzioneMetodo() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    for (int i = 0; i < kNumCampiSolaio; ++i) {
        if (SchedaCasellaSolaio(i) != 0) continue;
        const bool mostra = i == 0 || i == 1 || (sl ? i >= 22 : (i >= 2 && i <= 6));
        TXT_Dati[i].SetVisible(mostra);
        LB_Voce[i].SetVisible(mostra);
        LB_UniMis[i].SetVisible(mostra);
    }
    const auto disponi = [this](std::initializer_list<int> righe) {
        int k = 1;
        for (int i : righe) {
            const double top = 300 + 525.0 * k++;
            TXT_Dati[i].set_geometry_twips(4100, top, 1100, 300);
            LB_Voce[i].set_geometry_twips(150, top + 75, 3900, 255);
            LB_UniMis[i].set_geometry_twips(5300, top + 75, 1000, 255);
        }
    };
    // The other method's boxes are hidden but laid out too, where they will show.
    if (sl) {
        disponi({1, 2, 4, 5, 6});
        disponi({3, 0});
        disponi({1, 22, 23, 24});
        disponi({25, 26, 0});
    } else {
        disponi({1, 22, 23, 24});
        disponi({25, 26, 0});
        disponi({1, 2, 4, 5, 6});
        disponi({3, 0});
    }
    frm_Cls.set_geometry_twips(frm_Cls.left_twips(), 420, frm_Cls.width_twips(), sl ? 2900 : 3390);
    frm_Acciaio.set_geometry_twips(frm_Acciaio.left_twips(), sl ? 3400 : 3890, frm_Acciaio.width_twips(), sl ? 2350 : 1830);
    // The other method after a run: its results no longer stand for the input.
    if (risultati_) segui_interruttori();
}

void Solaio::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    for (int i : {2, 3, 4, 5, 6, 22, 23, 24, 25, 26}) blocca(TXT_Dati[i], automatiche);
}

void Solaio::OpzioneCarichi() {
    const bool automatici = Metodo.ModoCarichi == 1;
    for (int k = 0; k < 3; ++k) cmdCaricoPerm[k].SetVisible(automatici);
    for (int i : {kCampoCaricoG1SbalzoSin, kCampoCaricoG1SbalzoDes, kCampoCaricoG2SbalzoSin, kCampoCaricoG2SbalzoDes})
        blocca(TXT_Dati[i], automatici);
    // The editor over the current span cell follows at once: G1 and G2 are the program's or the user's.
    if (GridSolaio.Col() == 2 || GridSolaio.Col() == 3) {
        TxtCella.SetEnabled(!automatici);
        TxtCella.SetBackColor(automatici ? kGrigio : platform::vbWindowBackground);
    }
    if (automatici) AnalisiCarichi("");
}

void Solaio::AnalisiCarichi(const std::string&) {
    // While the window loads or "Nuovo" reads the defaults again (FormCaricato false), the boxes
    // are being filled from the record: nothing is computed from them until both are done
    // (DopoCaricamento and AzzeraValori run this once at the end).
    if (!Modulo.FormCaricato) return;
    AcquisisciParametri(dati_);
    const CarichiSolaio c = CalcolaCarichiSolaio(dati_, OpzioniModulo, Metodo.TipoCaricoFiniture, 2500, PesoSpecLaterizio);
    for (const CasellaCarico& b : c.caselle) TXT_Dati[b.campo].SetText(b.testo);
    ApplicaCarichiSolaio(dati_, c);
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    for (int k = 1; k <= dati_.NumCampate && k < GridSolaio.Rows(); ++k) {
        GridSolaio.SetTextMatrix(k, 2, c.campate.TestoG1);
        GridSolaio.SetTextMatrix(k, 3, c.campate.TestoG2);
    }
    // The cell editor shows the current cell as the loads now stand, not the text it had.
    TxtCella.SetText(GridSolaio.Text());
    Modulo.GrigliaPronta = pronta;
    Anteprima(-1);
}

void Solaio::cmdCaricoPerm_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
}

void Solaio::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int i : {1, 2, 3, 4, 5, 6, 22, 23, 24, 25, 26}) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
    for (int i : {9, 10, 13, 14, 27, 28}) LB_UniMis[i].SetCaption(si ? "[daN/m²]" : "[kg/m²]");
    UMGrigliaSolaio = {"", "[cm]", si ? "[daN/m²]" : "[kg/m²]", si ? "[daN/m²]" : "[kg/m²]", si ? "[daN/m²]" : "[kg/m²]"};
    SettaggioGriglia();
}

}  // namespace dunor
