#include "modules/sections/dialogs/frm_sez_tipo.h"

#include <cmath>

#include "common/outlines/disegno_sezione_tipo.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {

namespace {

constexpr std::array<const char*, 14> kCaptionRighe = {"",
                                                     "Base:",
                                                     "Altezza:",
                                                     "Spessore ala:",
                                                     "Spessore anima:",
                                                     "Raggio:",
                                                     "Spessore:",
                                                     "Spess. Sup.:",
                                                     "Spess. Inf.:",
                                                     "Spess. Sin.:",
                                                     "Spess. Des.:",
                                                     "Raggio Interno:",
                                                     "Eccentricità:",
                                                     "Numero Lati:"};

constexpr double kSinistraVoce = 2990, kSinistraUnita = 4320, kSinistraBox = 4650;
constexpr double kTopSlot[6] = {630, 990, 1350, 1710, 2070, 2430};

// Rows shown, slot by slot, per shape.
std::vector<int> righe_forma(int k) {
    switch (k) {
    case kRettangolare: return {1, 2};
    case kT: case kTRovescia: case kL: case kC: return {1, 2, 3, 4};
    case kI: return {1, 3, 2, 4, 5, 6};
    case kCircolare: return {5};
    case kAnulare: return {5, 6};
    case kAnulareAsimmetrica: return {5, 11, 12};
    case kScatolare: return {1, 2, 6};
    case kScatolareAsimmetrica: return {1, 2, 7, 8, 9, 10};
    case kPoligonale: return {5, 6, 13};
    default: return {};
    }
}

}  // namespace

FrmSezTipo::FrmSezTipo() : FormSezioneTipo("frmSezTipo", kCaptionRighe, kRegoleCaselleSezioni, QuotaBase::Sopra) {
    Move(0, 0, 6000, 5175);
    set_client_size_twips(5880, 4700);
    Titolo.set_geometry_twips(2990, 120, 2700, 255);
    cmbSez.set_geometry_twips(120, 120, 2700, 330);
    Frame1.set_geometry_twips(120, 600, 2760, 2760);
    Picture3.set_geometry_twips(60, 60, 2640, 2640);
    chkSezSaldata.SetCaption("Sezione composta saldata");
    chkSezSaldata.set_geometry_twips(2990, 2820, 2700, 255);
    Label2.SetCaption("Dimensione saldatura: [mm]");
    Label2.set_geometry_twips(2990, 3130, 2000, 300);
    txtDimSaldatura.set_geometry_twips(5040, 3090, 700, 300);
    Label2.SetAlignment(platform::vbLeftJustify);
    txtDimSaldatura.SetEnabled(false);
    txtDimSaldatura.SetBackColor(0xE0E0E0);
    // The weld's controls come after the boxes in the tab order, before the sketch and the
    // buttons.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSezSaldata, &Label2, &txtDimSaldatura}) {
        c->SetVisible(false);
        c->SetTabIndex(Frame1.TabIndex());
    }
    cmdOK.set_geometry_twips(600, 3950, 1300, 420);
    cmdAnnulla.set_geometry_twips(2300, 3950, 1300, 420);
    cmdApplica.set_geometry_twips(4000, 3950, 1300, 420);

    Activate = [this] {
        RiempiCombo();
        Anteprima();
    };
    txtDimSaldatura.KeyPress = [this](int& a) { FiltroVirgola(txtDimSaldatura.Text(), a); };
    txtDimSaldatura.Change = [this] { Anteprima(7); };
    txtDimSaldatura.GotFocus = [this] {
        txtDimSaldatura.SetSelStart(0);
        txtDimSaldatura.SetSelLength(static_cast<int>(txtDimSaldatura.Text().size()));
        Anteprima(7);
    };
    chkSezSaldata.Click = [this] {
        const bool si = chkSezSaldata.Value() == platform::vbChecked;
        txtDimSaldatura.SetEnabled(si);
        txtDimSaldatura.SetBackColor(si ? platform::qb_color(15) : 0xE0E0E0);
        if (si && txtDimSaldatura.usable()) txtDimSaldatura.SetFocus();
        Anteprima();
    };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] { Hide(); };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        Hide();
    };
}

DatiSezioneTipo FrmSezTipo::Dati() const {
    DatiSezioneTipo d;
    d.indice = IndiceSezioneTipo;
    d.dim = DimSezioneTipo;
    d.saldata = chkSezSaldata.Value() == platform::vbChecked;
    d.saldatura_mm = std::round(NumeroVirgola(txtDimSaldatura.Text()) * 100) / 100;
    d.segmenti_cerchio = NumSegmentiCerchio;
    d.spessore_dato = !rt::trim(txtSez[6].Text()).empty();
    return d;
}

void FrmSezTipo::ScegliForma(int k) { cmbSez.SetSelectedItem(k); }

void FrmSezTipo::RiempiCombo() {
    // The items show the pictures the window gave the list (none when it gave none).
    RiempiComboSezioniTipo(cmbSez);
    const std::string t = TipoSezioneCorrente ? TipoSezioneCorrente() : std::string();
    int k = 0;
    if (t == "rettangolare") k = 1;
    else if (t == "a T") k = 2;
    else if (t == "a T rovescia") k = 3;
    else if (t == "a doppio T") k = 4;
    else if (t == "a L") k = 5;
    else if (t == "a C") k = 6;
    else if (t == "circolare") k = 7;
    else if (t == "anulare") k = 8;
    else if (t == "anulare asimmetrica") k = 9;
    else if (t == "scatolare" || t == "Scatolare") k = 10;
    else if (t == "scatolare asimmetrica") k = 11;
    else if (t == "poligonale" || t == "poligonale cava") k = 12;
    if (k == 0) {
        // A section of no standard shape: the dialog keeps the layout of its last use.
        if (IndiceSezioneTipo > 0) {
            cmbSez.SetSelectedItem(IndiceSezioneTipo);
            SpostaControlli(IndiceSezioneTipo);
        }
        return;
    }
    IndiceSezioneTipo = k;
    if (cmbSez.SelectedItem() != k)
        cmbSez.SetSelectedItem(k);  // its Click lays the boxes out
    else
        SpostaControlli(k);
}

void FrmSezTipo::SpostaControlli(int k) {
    in_layout_ = true;
    for (int r = 1; r <= 13; ++r) {
        Label1[r].SetVisible(false);
        txtSez[r].SetVisible(false);
        LB_UniMis[r].SetVisible(false);
        if (r <= 6) Label1[r].SetCaption(kCaptionRighe[r]);
    }
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSezSaldata, &Label2, &txtDimSaldatura})
        c->SetVisible(false);
    if (k == kI) {
        Label1[1].SetCaption("Larghezza ala sup.:");
        Label1[3].SetCaption("Spessore ala sup.:");
        Label1[2].SetCaption("Altezza sezione:");
        Label1[4].SetCaption("Spessore anima:");
        Label1[5].SetCaption("Larghezza ala inf.:");
        Label1[6].SetCaption("Spessore ala inf.:");
    }
    const std::vector<int> righe = righe_forma(k);
    for (std::size_t s = 0; s < righe.size() && s < 6; ++s) {
        const int r = righe[s];
        Label1[r].set_geometry_twips(kSinistraVoce - 1560, kTopSlot[s], 2880, 255);
        Label1[r].SetAlignment(platform::vbRightJustify);
        LB_UniMis[r].set_geometry_twips(kSinistraUnita + 1150, kTopSlot[s], 500, 255);
        txtSez[r].set_geometry_twips(kSinistraBox - 300, kTopSlot[s] - 55, 800, 300);
        Label1[r].SetVisible(true);
        txtSez[r].SetVisible(true);
        LB_UniMis[r].SetVisible(r != 13);
    }
    if (k == kI)
        for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSezSaldata, &Label2, &txtDimSaldatura})
            c->SetVisible(true);
    in_layout_ = false;
    // The shapes 2 … 6 start from the current section when it is recognised as one.
    if (k >= kT && k <= kC && DimensioniRiconosciute) {
        const auto v = DimensioniRiconosciute();
        for (int r = 1; r <= 6; ++r)
            if (v[r]) txtSez[r].SetText(*v[r]);
    }
}

void FrmSezTipo::cmdOK_Click() {
    // Before any shape was ever chosen there is nothing to take over: the section stays.
    if (IndiceSezioneTipo < 1) {
        Hide();
        return;
    }
    std::array<std::string, 14> testi;
    for (int k = 1; k <= 13; ++k) testi[k] = txtSez[k].Text();
    if (const auto mancante = CasellaMancante(IndiceSezioneTipo, chkSezSaldata.Value() == platform::vbChecked, testi)) {
        platform::MsgBox(kMsgCampoVuoto, platform::vbExclamation, Caption());
        if (txtSez[*mancante].usable()) txtSez[*mancante].SetFocus();
        return;
    }
    if (IndiceSezioneTipo == kPoligonale && DimSezioneTipo[13] < 3) txtSez[13].SetText("3");
    const DatiSezioneTipo d = Dati();
    if (const auto errore = ValidaSezioneTipo(d)) {
        platform::MsgBox(*errore, platform::vbExclamation, Caption());
        return;
    }
    const SezioneTipoAssunta a = AssumiSezioneTipo(d, ProfiloCorrente ? ProfiloCorrente() : ProfiloAcciaio{});
    Hide();
    if (Assumi) Assumi(a);
}

}  // namespace dunor::sez
