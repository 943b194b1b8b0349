// The thin vault's boxes on their three tabs: their layout, the key filter and Enter's cycle, the
// steel list, the automatic stresses and the unit labels.
#include "common/bars/tabelle_ferri.h"
#include "common/caselle_finestra.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "common/util/numeri_input.h"
#include "modules/thin_vault/window/volta.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kVoceAcciaio = 13;
constexpr double kXVoce = 150, kLVoce = 3000, kXCasella = 3300, kLCasella = 1200, kLUnita = 1000;
constexpr double kLRiquadro = 6000, kPasso = 420;

}  // namespace

void Volta4f::crea_caselle() {
    const CaselleFinestra caselle(LB_Voce, TXT_Dati, LB_UniMis, EtichettaCasellaVolta, EtichettaCasellaVolta);
    platform::Frame* riquadri[kNumCampiVolta] = {&frmTensioni, &frmTensioni, &frmTensioni,   &frmTensioni,
                                                 &frmTensioni, &frmTensioni, &frmMateriali,  &frmVolta,
                                                 &frmVolta,    &frmVolta,    &frmPilastri,   &frmCarichiVert,
                                                 &frmCarichiOriz};
    for (int i = 0; i < kNumCampiVolta; ++i) caselle.aggiungi(i, *riquadri[i], VoceCasellaVolta(i), nullptr);
    LB_Voce.add(kVoceAcciaio, frmTensioni).SetCaption("Tipo di acciaio:");
    Combo1.SetStyle(platform::vbComboDropdownList);

    frmTensioni.SetCaption("Tensioni ammissibili");
    frmMateriali.SetCaption("Materiali");
    frmVolta.SetCaption("Volta");
    frmPilastri.SetCaption("Pilastri");
    frmCarichiVert.SetCaption("Carichi Verticali");
    frmCarichiOriz.SetCaption("Carichi Orizzontali");

    // Dati Elastici: Rck and the stresses, the steel list last; the coefficient below.
    frmTensioni.set_geometry_twips(150, 450, kLRiquadro, 360 + 7 * kPasso);
    for (int i = kVoRck; i <= kVoTauTorsione; ++i) caselle.metti(i, kXVoce, 360 + kPasso * i, kLVoce, kXCasella, kLCasella, kLUnita);
    LB_Voce[kVoceAcciaio].set_geometry_twips(kXVoce, 360 + kPasso * 6 + 60, kLVoce, kAltEtichetta);
    Combo1.set_geometry_twips(kXCasella, 360 + kPasso * 6, kLCasella + 300, 315);
    const double y_materiali = 450 + 360 + 7 * kPasso + 100;
    frmMateriali.set_geometry_twips(150, y_materiali, kLRiquadro, 800);
    caselle.metti(kVoCoeffOmog, kXVoce, 330, kLVoce, kXCasella, kLCasella, kLUnita);

    // Dati Geometrici: the spans and the rise, then the columns.
    frmVolta.set_geometry_twips(150, 450, kLRiquadro, 360 + 3 * kPasso);
    for (int i = kVoLuceX; i <= kVoAltezzaFalda; ++i)
        caselle.metti(i, kXVoce, 360 + kPasso * (i - kVoLuceX), kLVoce, kXCasella, kLCasella, kLUnita);
    frmPilastri.set_geometry_twips(150, 450 + 360 + 3 * kPasso + 100, kLRiquadro, 800);
    caselle.metti(kVoAltezzaPilastri, kXVoce, 330, kLVoce, kXCasella, kLCasella, kLUnita);

    // Carichi: the uniform load, then the wind.
    frmCarichiVert.set_geometry_twips(150, 450, kLRiquadro, 800);
    caselle.metti(kVoCaricoUniforme, kXVoce, 330, kLVoce, kXCasella, kLCasella, kLUnita);
    frmCarichiOriz.set_geometry_twips(150, 1350, kLRiquadro, 800);
    caselle.metti(kVoPressioneVento, kXVoce, 330, kLVoce, kXCasella, kLCasella, kLUnita);

    SSTab1.set_geometry_twips(70, 100, kLRiquadro + 400, y_materiali + 800 + 200);
    for (int i = kVoLuceX; i <= kVoAltezzaPilastri; ++i) LB_UniMis[EtichettaCasellaVolta(i)].SetCaption("[cm]");
}

void Volta4f::TXT_Dati_Change(int i) {
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    dati_.TestoDati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    LeggiDatiMaschera(dati_);
    if (i == kVoRck && Metodo.ModoTensioni == 1) TensioniAutomatiche();
    Anteprima(i);
}

void Volta4f::TensioniAutomatiche() {
    TensioniAutomaticheVolta(dati_, rt::decimal_separator());
    for (int i : {kVoSigmaCAmm, kVoTauC0, kVoTauC1, kVoTauTorsione}) {
        const std::string& t = dati_.TestoDati[static_cast<std::size_t>(i)];
        if (TXT_Dati[i].Text() != t) TXT_Dati[i].SetText(t);
    }
}

void Volta4f::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const auto ciclo = CicloSchedaVolta(SSTab1.Tab());
        if (!ciclo) return;
        // Enter goes from box to box of what the user types, past the computed ones.
        const int j = ProssimaCasellaCiclo(*ciclo, i, [this](int b) { return TXT_Dati[b].usable() && !TXT_Dati[b].Locked(); });
        if (TXT_Dati[j].usable()) TXT_Dati[j].SetFocus();
        return;
    }
    // No input of the vault may be negative: the minus is refused with every other key.
    k = FiltraTastoCasella(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
}

void Volta4f::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

void Volta4f::AttivaCombo() {
    // Emptied first: a second call leaves each entry once.
    Combo1.Clear();
    for (const VoceAcciaioDiametri& a : kAcciaiVolta) Combo1.AddItem(a.testo);
    // While no grade was chosen in the program (Fyk 0) the vault takes the list's first.
    Combo1.SetListIndex(Materiali.Fyk == 0 ? 0 : VoceAcciaioVolta(Materiali.Fyk));
}

void Volta4f::Combo1_Click() {
    const bool automatiche = TXT_Dati[kVoSigmaFeAmm].Locked();
    const auto a = ScegliAcciaioVolta(Combo1.ListIndex(), automatiche);
    if (!a) return;
    // The grade chosen is the grade, whatever the stresses: its name and Fyk follow the list.
    Materiali.TipoAcciaio = a->TipoAcciaio;
    Materiali.Fyk = a->Fyk;
    CaricaDiametri(a->NumDiametri);
    // Shown from a project, the entry only names the grade: box 2 keeps what was stored.
    if (!Modulo.FormCaricato || !a->SigmaFeAmm) return;
    const std::string t = ConSeparatore(rt::number_text(*a->SigmaFeAmm), rt::decimal_separator());
    if (TXT_Dati[kVoSigmaFeAmm].Text() != t) TXT_Dati[kVoSigmaFeAmm].SetText(t);
}

void Volta4f::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatiche ? 1 : 0;
    // Read only, as every module's computed boxes: the figures stay as legible as the others.
    for (int i = kVoSigmaCAmm; i <= kVoTauTorsione; ++i) {
        TXT_Dati[i].SetLocked(automatiche);
        TXT_Dati[i].SetBackColor(automatiche ? kGrigioVolta : platform::vbWindowBackground);
    }
    // Boxes the user cannot edit show what Rck and the grade give, never figures typed for
    // another class; a project's own figures are shown as saved.
    if (!automatiche || !Modulo.FormCaricato) return;
    TensioniAutomatiche();
    Combo1_Click();
}

void Volta4f::AggiornaUniMis() {
    const std::string& sistema = Unita.SistemaUniMis;
    if (sistema == "ST") Unita.UMForza = "[kg";
    else if (sistema == "SI") Unita.UMForza = "[daN";
    for (int i = 0; i < kNumCampiVolta; ++i) {
        const int e = EtichettaCasellaVolta(i);
        if (const auto u = UnitaEtichettaVolta(e, sistema)) LB_UniMis[e].SetCaption(*u);
    }
}

}  // namespace dunor
