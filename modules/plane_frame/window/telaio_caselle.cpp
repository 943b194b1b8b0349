// Tab 0 of the plane frame: the fifteen boxes, the material lists, the load switches, the method
// and stress options, and the counts that lay the pages out again.
#include <cmath>

#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "common/util/numeri_input.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr platform::Color kGrigio = platform::RGB(0xE0, 0xE0, 0xE0);

constexpr const char* kVoci[kNumCampiTelaio] = {
    "Resistenza caratteristica cubica (Rck):",
    "Tensione ammissibile del cls:",
    "Tensione tangenziale da taglio minima:",
    "Tensione tangenziale da taglio massima:",
    "Tensione tangenziale da taglio e torsione:",
    "Tensione ammissibile del ferro:",
    "Resistenza di calcolo:",
    "Numero di pilastri:",
    "Numero di impalcati:",
    "Copriferro:",
    "Resistenza di calcolo tangenziale:",
    "Resistenza di calcolo a trazione:",
    "Resistenza caratteristica di snervamento:",
    "Resistenza di calcolo:",
    "Coefficiente di omogeneizzazione:",
};

constexpr double kSinistraVoce = 120, kLarghezzaVoce = 3000;
constexpr double kSinistraBox = 3150, kLarghezzaBox = 800, kSinistraUnita = 4000, kLarghezzaUnita = 950;

bool casella_di_tensione(int i) { return (i >= 0 && i <= 6) || (i >= 10 && i <= 13); }
bool automatica(int i) { return (i >= 1 && i <= 6) || (i >= 10 && i <= 13); }

}  // namespace

void TelPia::crea_caselle() {
    Frame1.SetCaption("Telaio");
    Frame1.set_geometry_twips(150, 500, 5050, 1800);
    Frame_Carichi.SetCaption("Carichi agenti");
    Frame_Carichi.set_geometry_twips(150, 2450, 5050, 1500);
    frm_cls.SetCaption("Calcestruzzo");
    frm_fer.SetCaption("Acciaio");
    LB_Cls.SetCaption("Classe del calcestruzzo:");
    LB_Acciaio.SetCaption("Tipo di acciaio:");
    Check_CarVert.SetCaption("Carichi Verticali");
    Check_CarNod.SetCaption("Carichi Nodali");
    Check_CarOriz.SetCaption("Carichi Orizzontali");
    Check_CarVert.set_geometry_twips(300, 350, 3000, 300);
    Check_CarNod.set_geometry_twips(300, 700, 3000, 300);
    Check_CarOriz.set_geometry_twips(300, 1050, 3000, 300);
    for (int i = 0; i < kNumCampiTelaio; ++i) {
        platform::Frame& f = (i >= 7 && i <= 9) ? Frame1 : (i == 5 || i >= 12) ? frm_fer : frm_cls;
        LB_Voce.add(i, f).SetCaption(kVoci[i]);
        TXT_Dati.add(i, f).SetAlignment(platform::vbRightJustify);
        LB_UniMis.add(i, f);
    }
    // Every row of the material frames its full size; OpzioneMetodo places those it shows.
    for (int i = 0; i < kNumCampiTelaio; ++i) {
        if (i >= 7 && i <= 9) continue;
        LB_Voce[i].set_geometry_twips(kSinistraVoce, 860, kLarghezzaVoce, 255);
        TXT_Dati[i].set_geometry_twips(kSinistraBox, 790, kLarghezzaBox, 300);
        LB_UniMis[i].set_geometry_twips(kSinistraUnita, 860, kLarghezzaUnita, 255);
    }
    for (int n = 0; n < 3; ++n) {
        const int i = 7 + n;
        const double top = 350 + 450 * n;
        LB_Voce[i].set_geometry_twips(kSinistraVoce, top + 60, kLarghezzaVoce, 255);
        TXT_Dati[i].set_geometry_twips(kSinistraBox, top, kLarghezzaBox, 300);
        LB_UniMis[i].set_geometry_twips(kSinistraUnita, top + 60, kLarghezzaUnita, 255);
    }
    LB_UniMis[kTpCopriferro].SetCaption("[cm]");
    Combo2.set_geometry_twips(kSinistraBox, 300, 1500, 300);
    LB_Cls.set_geometry_twips(kSinistraVoce, 370, kLarghezzaVoce, 255);
    Combo1.set_geometry_twips(kSinistraBox, 300, 1500, 300);
    LB_Acciaio.set_geometry_twips(kSinistraVoce, 370, kLarghezzaVoce, 255);
}

void TelPia::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void TelPia::scrivi_valore(int i, double v) {
    // The design strengths the program computes show two decimals; Fyk a whole number.
    std::string t = rt::number_text(v);
    if (i == kTpFcd || i == kTpTauRd || i == kTpFctd || i == kTpFyd) {
        t = rt::format_number(v, "0.00");
    } else if (i == kTpFyk) {
        t = rt::number_text(std::round(v));
    }
    scrivi_casella(i, v == 0 ? std::string() : ConSeparatore(t, rt::decimal_separator()));
}

void TelPia::materiali_al_programma() {
    Materiali.Rck = dati_.Rck;
    Materiali.Fyk = dati_.Fyk;
    Materiali.Copriferro = dati_.Copriferro;
    Materiali.CoeffOmog = dati_.CoeffOmog;
    Materiali.SigmaCAmm = dati_.SigmaCAmm;
    Materiali.SigmaFeAmm = dati_.SigmaFeAmm;
    Materiali.TauC0 = dati_.TauC0;
    Materiali.TauC1 = dati_.TauC1;
}

BloccoMateriali<AcciaioTelaio, ClasseTelaio, DatiTelaio> TelPia::blocco_materiali() {
    return {kAcciaiTelaio,
            kClassiTelaio,
            kPrimaClasseSperimentaleTelaio,
            {kTpSigmaCAmm, kTpSigmaFeAmm, kTpRck, kTpFcd, kTpTauRd, kTpFctd, kTpFyk, kTpFyd},
            dati_,
            Combo1,
            Combo2,
            [this](int i, double v) { scrivi_valore(i, v); },
            [this] { materiali_al_programma(); }};
}

void TelPia::AttivaCombo() {
    blocco_materiali().AttivaCombo(VoceDellaLista(kAcciaiTelaio, &AcciaioTelaio::Fyk, dati_.Fyk),
                                   VoceDellaLista(kClassiTelaio, &ClasseTelaio::Rck, dati_.Rck));
}

void TelPia::Combo1_Click() { blocco_materiali().Combo1_Click(); }
void TelPia::Combo2_Click() { blocco_materiali().Combo2_Click(); }

void TelPia::CalcolaTensioniAmm() {
    if (TXT_Dati[kTpRck].Text().empty()) return;
    std::array<std::optional<double>, 4> t;
    const auto v = TensioniAmmissibiliDaRck(dati_.Rck);
    for (std::size_t k = 0; k < 4; ++k)
        if (v[k] > 0) t[k] = v[k];
    blocco_materiali().scrivi_tensioni(t);
}

void TelPia::TXT_Dati_Change(int i) {
    if (!Modulo.FormCaricato || in_conteggio_) return;
    Modulo.DatiModificati = true;
    dati_.TestoDati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    // The counts size the arrays: only their own step below changes them.
    const int np = dati_.NumPilastri, ni = dati_.NumImpalcati;
    LeggiDatiMaschera(dati_);
    dati_.NumPilastri = np;
    dati_.NumImpalcati = ni;
    dati_.NumCampate = np - 1;
    if (i == kTpNumPilastri || i == kTpNumImpalcati) cambia_conteggio(i);
    else if (i == kTpRck && Metodo.ModoTensioni == 1) CalcolaTensioniAmm();
}

void TelPia::cambia_conteggio(int i) {
    // The reserve belongs to the box being typed into: a change of the other count (as "Nuovo"
    // empties both) starts from the frame as that change left it, not from the one before.
    if (!riserva_conteggi_ || casella_riserva_ != i) {
        for (int p = 0; p < kPagineTelaio; ++p) {
            leggi_pagina(p);
            AcquisisciGriglia(p, celle_[static_cast<std::size_t>(p)], dati_);
        }
        riserva_conteggi_ = dati_;
        casella_riserva_ = i;
    }
    const DatiTelaio& base = *riserva_conteggi_;
    const int prima = i == kTpNumPilastri ? base.NumPilastri : base.NumImpalcati;
    const ConteggioLetto c = ConteggioCasella(i, TXT_Dati[i].Text());
    in_conteggio_ = true;
    if (!c.valore) {
        // Refused: the frame as it was before the typing, and its count in the box.
        platform::MsgBox(c.messaggio, platform::vbExclamation, Caption());
        TXT_Dati[i].SetText(prima > 0 ? std::to_string(prima) : std::string());
    } else if (!c.alzato && TXT_Dati[i].Text() != std::to_string(*c.valore)) {
        TXT_Dati[i].SetText(std::to_string(*c.valore));
        TXT_Dati[i].SetSelStart(static_cast<int>(TXT_Dati[i].Text().size()));
    }
    in_conteggio_ = false;
    const int n = c.valore ? *c.valore : prima;
    const int np = i == kTpNumPilastri ? n : base.NumPilastri;
    const int ni = i == kTpNumImpalcati ? n : base.NumImpalcati;
    DatiTelaio d = base;
    d.TestoDati = dati_.TestoDati;
    // A count below the minimum is the first digit of a larger one as often as a mistake: the
    // box keeps what is typed until it is left, while the frame and the project hold the minimum.
    d.TestoDati[static_cast<std::size_t>(i)] = c.alzato ? std::to_string(n) : TXT_Dati[i].Text();
    LeggiDatiMaschera(d);
    RidisponiPagineTelaio(d, celle_, np, std::max(ni, 0), Unita.SistemaUniMis == "SI");
    dati_ = std::move(d);
    const bool telaio = dati_.NumPilastri >= kMinPilastriTelaio && dati_.NumImpalcati >= kMinImpalcatiTelaio;
    if (telaio) mostra_pagine();
    abilita_pagine(telaio);
    Anteprima(-1);
}

void TelPia::abilita_pagine(bool si) {
    for (int t = 1; t <= kPagineTelaio; ++t) SSTab1.SetTabEnabled(t, si);
}

void TelPia::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const CicloScheda ciclo = i <= 6 ? CicloScheda{0, 6} : CicloScheda{7, 14};
        const int j = ProssimaCasellaCiclo(ciclo, i, [this](int b) { return TXT_Dati[b].usable(); });
        if (TXT_Dati[j].usable()) TXT_Dati[j].SetFocus();
        return;
    }
    k = FiltraTastoCasella(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
}

void TelPia::TXT_Dati_LostFocus(int i) {
    if (i != kTpNumPilastri && i != kTpNumImpalcati) return;
    const ConteggioLetto c = ConteggioCasella(i, TXT_Dati[i].Text());
    if (c.valore && c.alzato) TXT_Dati[i].SetText(std::to_string(*c.valore));
}

void TelPia::TXT_Dati_GotFocus(int i) {
    riserva_conteggi_.reset();
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
}

void TelPia::Check_Click() {
    // Vertical loads are always on.
    if (Check_CarVert.Value() != platform::vbChecked) Check_CarVert.SetValue(platform::vbChecked);
    dati_.CarichiVerticali = 1;
    dati_.CarichiNodali = Check_CarNod.Value() == platform::vbChecked ? 1 : 0;
    dati_.CarichiOrizzontali = Check_CarOriz.Value() == platform::vbChecked ? 1 : 0;
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
    Anteprima(pagina_segnata_);
}

void TelPia::OpzioneMetodo() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    disponi_metodo(dati_.MetodoCalcolo == 1);
}

void TelPia::disponi_metodo(bool sl) {
    for (int i : {6, 10, 11, 12, 13})
        for (platform::Control* c : {static_cast<platform::Control*>(&LB_Voce[i]), static_cast<platform::Control*>(&LB_UniMis[i]),
                                     static_cast<platform::Control*>(&TXT_Dati[i])})
            c->SetVisible(sl);
    for (int i = 1; i <= 5; ++i)
        for (platform::Control* c : {static_cast<platform::Control*>(&LB_Voce[i]), static_cast<platform::Control*>(&LB_UniMis[i]),
                                     static_cast<platform::Control*>(&TXT_Dati[i])})
            c->SetVisible(!sl);
    const std::vector<int> cls = sl ? std::vector<int>{0, 6, 10, 11} : std::vector<int>{0, 1, 2, 3, 4};
    const std::vector<int> fer = sl ? std::vector<int>{12, 13, 14} : std::vector<int>{5, 14};
    frm_cls.set_geometry_twips(5400, 500, 5050, sl ? 2755 : 3255);
    frm_fer.set_geometry_twips(5400, sl ? 3550 : 4050, 5050, sl ? 2210 : 1710);
    for (const std::vector<int>* righe : {&cls, &fer})
        for (std::size_t n = 0; n < righe->size(); ++n) {
            const int i = (*righe)[n];
            const double top = 790 + 490.0 * static_cast<double>(n);
            TXT_Dati[i].set_geometry_twips(kSinistraBox, top, kLarghezzaBox, 300);
            LB_Voce[i].set_geometry_twips(kSinistraVoce, top + 70, kLarghezzaVoce, 255);
            LB_UniMis[i].set_geometry_twips(kSinistraUnita, top + 70, kLarghezzaUnita, 255);
        }
}

void TelPia::OpzioneTensioni() {
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    const bool automatiche = dati_.ModoTensioni == 1;
    for (int i = 0; i < kNumCampiTelaio; ++i) {
        if (!automatica(i)) continue;
        TXT_Dati[i].SetLocked(automatiche);
        TXT_Dati[i].SetBackColor(automatiche ? kGrigio : platform::vbWindowBackground);
    }
    if (automatiche && Modulo.FormCaricato) CalcolaTensioniAmm();
}

void TelPia::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    for (int i = 0; i < kNumCampiTelaio; ++i)
        if (casella_di_tensione(i)) LB_UniMis[i].SetCaption(si ? "[daN/cm\xC2\xB2]" : "[kg/cm\xC2\xB2]");
    for (int p = 1; p < kPagineTelaio; ++p) {
        if (celle_[static_cast<std::size_t>(p)].empty()) continue;
        leggi_pagina(p);
        SettaggioGriglia(p, dati_, si, celle_[static_cast<std::size_t>(p)]);
        mostra_pagina(p);
    }
}

}  // namespace dunor
