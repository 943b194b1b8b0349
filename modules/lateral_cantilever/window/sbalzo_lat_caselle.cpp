// The lateral cantilever window's boxes: their frames, labels and places, the typing rules, the
// type, the "Favorevole" boxes, the material lists, the four switches of the main window and the load
// analysis that follows the changes.
#include <initializer_list>

#include "common/stairs/carichi_scala.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFe, kRSbalzo, kRSolaio, kRCarichi };

// A box: its frame, the index of its label LB_Voce, the label's text and the unit shown before
// the unit system relabels it.
struct Casella {
    Riquadro riquadro;
    int voce;
    const char* testo;
    const char* unita;
};

constexpr Casella kCaselle[kNumCampiSbalzoLat] = {
    {kRCls, 3, "Rresistenza caratteristica cubica (Rck):", "[kg/cm²]"},
    {kRCls, 4, "Tensione ammissibile del cls:", "[kg/cm²]"},
    {kRFe, 5, "Tensione ammissibile del ferro:", "[kg/cm²]"},
    {kRCls, 6, "Tensione tangenziale da taglio minima:", "[kg/cm²]"},
    {kRCls, 7, "Tensione tangenziale da taglio massima:", "[kg/cm²]"},
    {kRCls, 8, "Tensione tangenziale da taglio e torsione:", "[kg/cm²]"},
    {kRFe, 0, "Coefficiente di omogeneizzazione:", ""},
    {kRSbalzo, 9, "Luce di calcolo:", "[cm]"},
    {kRSbalzo, 10, "Altezza sbalzo:", "[cm]"},
    {kRSolaio, 11, "Base trave di bordo:", "[cm]"},
    {kRSolaio, 12, "Altezza trave di bordo:", "[cm]"},
    {kRSolaio, 13, "Altezza solaio:", "[cm]"},
    {kRSolaio, 14, "Spessore soletta:", "[cm]"},
    {kRSolaio, 15, "Spessore nervatura:", "[cm]"},
    {kRSolaio, 16, "Interasse travetti:", "[cm]"},
    {kRSolaio, 17, "Copriferro:", "[cm]"},
    {kRSolaio, 18, "Fascia piena:", "[cm]"},
    {kRCarichi, 1, "Carico permanente di tipo strutturale:", "[kg/m²]"},
    {kRCarichi, 2, "Carico accidentale:", "[kg/m²]"},
    {kRCls, 19, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRCls, 20, "Resistenza di calcolo tangenziale:", "[kg/cm²]"},
    {kRCls, 21, "Resistenza di calcolo a trazione:", "[kg/cm²]"},
    {kRFe, 22, "Resistenza caratteristica di snervamento:", "[kg/cm²]"},
    {kRFe, 23, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRSbalzo, 25, "Altezza gradino:", "[cm]"},
    {kRCarichi, 26, "Carico permanente non strutturale:", "[kg/m²]"},
};
// The labels of the lists.
constexpr int kVoceAcciaio = 24, kVoceCls = 27;

int voce(int i) { return kCaselle[i].voce; }
// The step's and G2's unit labels are the 24th and the 25th, not their labels'.
int unita(int i) {
    if (i == kSlAltezzaGradino) return 24;
    if (i == kSlCaricoG2) return 25;
    return kCaselle[i].voce;
}

constexpr double kAltCasella = 300;
constexpr double kAltEtichetta = 255;

// The rows of "Carichi": G1, G2, Q, each with its "Favorevole" box.
constexpr int kRigheCarichi[3] = {kSlCaricoG1, kSlCaricoG2, kSlCaricoQ};

}  // namespace

void SbalzoLat::crea_caselle() {
    platform::Container* riquadri[] = {&frm_Cls, &frm_Fe, &Frame3, &Frame1, &Frame5};
    for (int i = 0; i < kNumCampiSbalzoLat; ++i) {
        const Casella& c = kCaselle[i];
        platform::Container& r = *riquadri[c.riquadro];
        LB_Voce.add(voce(i), r).SetCaption(c.testo);
        TXT_Dati.add(i, r).SetAlignment(platform::vbRightJustify);
        LB_UniMis.add(unita(i), r).SetCaption(c.unita);
    }
    LB_Voce.add(kVoceAcciaio, frm_Fe).SetCaption("Tipo di acciaio:");
    LB_Voce.add(kVoceCls, frm_Cls).SetCaption("Classe del calcestruzzo:");
    const auto metti = [this](int i, double x, double y, double larghezza_voce, double xb, double lb = 1000,
                              double lu = 950) {
        LB_Voce[voce(i)].set_geometry_twips(x, y + 60, larghezza_voce, kAltEtichetta);
        TXT_Dati[i].set_geometry_twips(xb, y, lb, kAltCasella);
        LB_UniMis[unita(i)].set_geometry_twips(xb + lb + 60, y + 60, lu, kAltEtichetta);
    };

    // Dati elastici: the frames and their lists; the boxes are laid out by the method.
    frm_Cls.SetCaption("Calcestruzzo");
    frm_Fe.SetCaption("Acciaio");
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->SetStyle(platform::vbComboDropdownList);

    // Sbalzo: the loads with their "Favorevole" boxes and "...", then the cantilever's geometry
    // with its type.
    Frame5.SetCaption("Carichi");
    Frame5.set_geometry_twips(150, 450, 7400, 1700);
    Label1.SetCaption("Favorevole");
    Label1.set_geometry_twips(5850, 260, 1100, kAltEtichetta);
    platform::CheckBox* favorevoli[3] = {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q};
    for (int r = 0; r < 3; ++r) {
        const double y = 560 + 380 * r;
        metti(kRigheCarichi[r], 150, y, 3900, 4100, 1000, 900);
        favorevoli[r]->SetCaption("");
        favorevoli[r]->set_geometry_twips(6250, y + 20, 300, kAltEtichetta);
    }
    cmdCaricoPerm.SetCaption("...");
    cmdCaricoPerm.SetToolTipText("Opzioni Peso Proprio");
    cmdCaricoPerm.set_geometry_twips(6750, 560, 450, kAltCasella);
    Frame3.SetCaption("Geometria");
    Frame3.set_geometry_twips(150, 2250, 7400, 1900);
    const int geometria[3] = {kSlLuceSbalzo, kSlAltezzaSbalzo, kSlAltezzaGradino};
    for (int r = 0; r < 3; ++r) metti(geometria[r], 150, 300 + 380 * r, 3900, 4100, 1000, 900);
    chkTipoSol.SetCaption("Sbalzo tipo alleggerito");
    chkTipoSol.set_geometry_twips(150, 1450, 3900, kAltEtichetta);

    // Solaio adiacente: the edge beam and the floor's build-up.
    Frame1.SetCaption("Geometria");
    Frame1.set_geometry_twips(150, 450, 5600, 3400);
    for (int k = 0; k < 8; ++k) metti(kSlBaseTraveBordo + k, 150, 300 + 380 * k, 2900, 3100, 1000, 800);
}

// The material frames of the method: the list at Top 360 with its label at 430, row k with its
// box at 360 + 490 k and its labels at 430 + 490 k.
void SbalzoLat::disponi_materiali() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    const auto mostra = [this](int i, bool si) {
        TXT_Dati[i].SetVisible(si);
        LB_Voce[voce(i)].SetVisible(si);
        LB_UniMis[unita(i)].SetVisible(si);
    };
    for (int i : {1, 2, 3, 4, 5}) mostra(i, !sl);
    for (int i : {19, 20, 21, 22, 23}) mostra(i, sl);
    const auto colonna = [this](std::initializer_list<int> caselle) {
        int k = 1;
        for (int i : caselle) {
            const double y = 360 + 490 * k++;
            TXT_Dati[i].set_geometry_twips(4700, y, 1100, kAltCasella);
            LB_Voce[voce(i)].set_geometry_twips(150, y + 70, 4450, kAltEtichetta);
            LB_UniMis[unita(i)].set_geometry_twips(5900, y + 70, 1000, kAltEtichetta);
        }
    };
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 360, 1500, 315);
    LB_Voce[kVoceCls].set_geometry_twips(150, 430, 4450, kAltEtichetta);
    LB_Voce[kVoceAcciaio].set_geometry_twips(150, 430, 4450, kAltEtichetta);
    // The boxes of the other method keep a place of their own too, hidden.
    colonna({0, 19, 20, 21});
    colonna({22, 23, 6});
    if (sl) {
        frm_Cls.set_geometry_twips(150, 500, 7100, 2755);
        frm_Fe.set_geometry_twips(150, 3400, 7100, 2285);
    } else {
        frm_Cls.set_geometry_twips(150, 500, 7100, 3255);
        frm_Fe.set_geometry_twips(150, 4000, 7100, 1785);
        colonna({0, 1, 3, 4, 5});
        colonna({2, 6});
    }
}

void SbalzoLat::blocca(int i, bool si) {
    TXT_Dati[i].SetLocked(si);
    TXT_Dati[i].SetBackColor(si ? kGrigioSbalzoLat : platform::vbWindowBackground);
}

void SbalzoLat::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void SbalzoLat::scrivi_valore(int i, double v) {
    scrivi_casella(i, TestoCasellaSbalzoLat(i, v, rt::decimal_separator()));
}

void SbalzoLat::OpzioneMetodo() {
    const int metodo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    if (Modulo.FormCaricato && metodo != dati_.MetodoCalcolo) Calcolo.InputCambiato();
    dati_.MetodoCalcolo = metodo;
    disponi_materiali();
}

void SbalzoLat::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatiche ? 1 : 0;
    for (int i : {1, 2, 3, 4, 5, 19, 20, 21, 22, 23}) blocca(i, automatiche);
    // Locked boxes show what Rck gives, never figures typed for another class.
    if (automatiche && Modulo.FormCaricato) AggiornaTensioni();
}

void SbalzoLat::OpzioneCarichi() {
    const bool automatici = Metodo.ModoCarichi == 1;
    dati_.ModoCarichi = automatici ? 1 : 0;
    cmdCaricoPerm.SetVisible(automatici);
    if (automatici) AnalisiCarichi("");
    for (int i : {kSlCaricoG1, kSlCaricoG2}) blocca(i, automatici);
}

void SbalzoLat::AnalisiCarichi(const std::string&) {
    if (Tag() == "Nuovo") return;
    const CarichiSbalzoLat c = AnalisiCarichiSbalzoLat(dati_, FinitureDaOpzioni(OpzioniModulo, Metodo.TipoCaricoFiniture),
                                                       rt::decimal_separator());
    // Each box's change takes its load into the record (and marks a run's results superseded):
    // the bars of a run are laid out again only by the next run.
    scrivi_casella(kSlCaricoG1, c.testo_g1);
    scrivi_casella(kSlCaricoG2, c.testo_g2);
}

void SbalzoLat::cmdCaricoPerm_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
}

void SbalzoLat::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int u : {1, 2, 25}) LB_UniMis[u].SetCaption(si ? "[daN/m²]" : "[kg/m²]");
    for (int u : {3, 4, 5, 6, 7, 8, 19, 20, 21, 22, 23}) LB_UniMis[u].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
}

void SbalzoLat::chkFavorev_Click() {
    dati_.FavorevoleG1 = chkFavorev_g.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleG2 = chkFavorev_g2.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleQ = chkFavorev_q.Value() == platform::vbChecked ? 1 : 0;
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    Calcolo.InputCambiato();
}

void SbalzoLat::chkTipoSol_Click() {
    const int alleggerito = chkTipoSol.Value() == platform::vbChecked ? 1 : 0;
    const bool cambiato = alleggerito != dati_.SbalzoAlleggerito;
    dati_.SbalzoAlleggerito = alleggerito;
    if (!Modulo.FormCaricato) return;
    if (cambiato) {
        Modulo.DatiModificati = true;
        Calcolo.InputCambiato();
    }
    RicalcolaCarichi();
}

void SbalzoLat::RicalcolaCarichi() {
    if (Metodo.ModoCarichi == 1 && Modulo.FormCaricato) AnalisiCarichi("");
}

void SbalzoLat::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const int dopo = ProssimaCasellaSbalzoLat(SSTab1.Tab(), i, [this](int j) { return TXT_Dati[j].usable(); });
        if (dopo != i) TXT_Dati[dopo].SetFocus();
        return;
    }
    const platform::TextBox& b = TXT_Dati[i];
    const int tasto = k;
    k = FiltraTastoSbalzo(k, b.Text(), b.SelText(), rt::decimal_separator());
    if (tasto == '-' && k == 0) ScriviBarraStato("Valore negativo non ammesso in questa casella.");
}

void SbalzoLat::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

void SbalzoLat::TXT_Dati_Change(int i) {
    const std::string testo = TXT_Dati[i].Text();
    const bool cambiato = testo != dati_.TestoDati[i];
    // The record follows the box at once, also while the window loads: it is always the input
    // the boxes show.
    dati_.TestoDati[i] = testo;
    ValoreCampoSbalzoLat(dati_, i) = ValoreCasellaSbalzo(testo);
    if (!Modulo.FormCaricato) return;
    if (cambiato) {
        Modulo.DatiModificati = true;
        Calcolo.InputCambiato();
    }
    materiali_al_programma();
    if (i == kSlRck && Metodo.ModoTensioni == 1) AggiornaTensioni();
    if (CasellaCarichiSbalzoLat(i) && Metodo.ModoCarichi == 1) AnalisiCarichi("");
    if (Tag() != "Nuovo") Anteprima(i);
}

void SbalzoLat::materiali_al_programma() {
    DatiMateriali& valori = Materiali;
    valori = ValoriMaterialiModulo(dati_, valori);
}

BloccoMateriali<AcciaioSbalzo, ClasseSbalzo, DatiSbalzoLat> SbalzoLat::blocco_materiali() {
    return {kAcciaiSbalzo,
            kClassiSbalzo,
            kPrimaClasseSperimentaleSbalzo,
            {kSlSigmaCAmm, kSlSigmaFeAmm, kSlRck, kSlFcd, kSlTauRd, kSlFctd, kSlFyk, kSlFyd},
            dati_,
            Combo1,
            Combo2,
            [this](int i, double v) { scrivi_valore(i, v); },
            [this] { materiali_al_programma(); },
            kCaselleTensioniSbalzoLat};
}

void SbalzoLat::AggiornaTensioni() {
    if (dati_.TestoDati[kSlRck].empty()) return;
    blocco_materiali().scrivi_tensioni(TensioniAutomaticheSbalzo(dati_.Rck));
}

void SbalzoLat::AttivaCombo() {
    blocco_materiali().AttivaCombo(VoceAcciaioSbalzo(dati_.Fyk), VoceClasseSbalzo(dati_.Rck));
}

void SbalzoLat::Combo1_Click() { blocco_materiali().Combo1_Click(); }

void SbalzoLat::Combo2_Click() { blocco_materiali().Combo2_Click(); }

}  // namespace dunor
