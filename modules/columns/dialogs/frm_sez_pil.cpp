#include "modules/columns/dialogs/frm_sez_pil.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/comandi.h"
#include "common/outlines/caselle_sezione_tipo.h"
#include "common/outlines/disegno_sezione_tipo.h"
#include "common/records/stato_sezione.h"
#include "platform/ui/services.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr std::array<const char*, 14> kDidascalie = {"",
                                                    "Base:",
                                                    "Altezza:",
                                                    "Spess. Ala:",
                                                    "Spess. Anima:",
                                                    "Raggio:",
                                                    "Spessore:",
                                                    "Spess. Sup.:",
                                                    "Spess. Inf.:",
                                                    "Spess. Sin.:",
                                                    "Spess. Des.:",
                                                    "Raggio Interno:",
                                                    "Eccentricità:",
                                                    "Numero Lati:"};

// The rows [twips]: caption, unit and box, left to right; their tops from LayoutSezionePilastro.
constexpr double kSinistraDidascalia = 3140, kLarghezzaDidascalia = 1060;
constexpr double kSinistraUnita = 4230, kLarghezzaUnita = 315;
constexpr double kSinistraCasella = 4545, kLarghezzaCasella = 800, kAltezzaCasella = 300;
constexpr double kAltezzaEtichetta = 255;

}  // namespace

FrmSezPil::FrmSezPil()
    : FormSezioneTipo("frmSezPil", kDidascalie, sez::kRegoleCasellePilastri, sez::QuotaBase::Sotto) {
    IndiceSezioneTipo = sez::kRettangolare;
    set_client_size_twips(5520, 4020);
    Titolo.set_geometry_twips(kSinistraDidascalia, 150, 2200, kAltezzaEtichetta);
    cmbSez.set_geometry_twips(120, 120, 2760, 330);
    cmbSez.set_images(sez::ImmaginiSezioniTipo());
    Frame1.set_geometry_twips(120, 600, 2760, 2760);
    Picture3.set_geometry_twips(60, 60, 2640, 2640);
    for (int k = 1; k <= 13; ++k) {
        Label1[k].SetAlignment(platform::vbRightJustify);
        // Every row stands at the first row's place until a shape lays it out.
        Label1[k].set_geometry_twips(kSinistraDidascalia, 630, kLarghezzaDidascalia, kAltezzaEtichetta);
        LB_UniMis[k].set_geometry_twips(kSinistraUnita, 630, kLarghezzaUnita, kAltezzaEtichetta);
        txtSez[k].set_geometry_twips(kSinistraCasella, 575, kLarghezzaCasella, kAltezzaCasella);
    }
    cmdOK.set_geometry_twips(480, 3480, 1300, 420);
    cmdAnnulla.set_geometry_twips(2100, 3480, 1300, 420);
    cmdApplica.set_geometry_twips(3720, 3480, 1300, 420);

    Activate = [this] { Attivazione(); };
    txtSez.on(&platform::TextBox::LostFocus, [this](int k) {
        if (k == 13) LatiMinimi();
    });
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnulla.Click = [this] {
        DimSezioneTipo[1] = DimIniziali[0];
        DimSezioneTipo[2] = DimIniziali[1];
        chiudi(false);
    };
    // The close box is Annulla and keeps the dialog loaded; an unload by code goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        cmdAnnulla.Click();
    };
}

bool FrmSezPil::Mostra(double& base, double& altezza) {
    DimSezioneTipo[1] = base;
    DimSezioneTipo[2] = altezza;
    chiuso_ok_ = false;
    Show(platform::vbModal);
    // Closed other than by its buttons (the program ending): as Annulla.
    if (!chiuso_ok_) return false;
    base = DimSezioneTipo[1];
    altezza = DimSezioneTipo[2];
    return true;
}

sez::DatiSezioneTipo FrmSezPil::Dati() const {
    sez::DatiSezioneTipo d = FormSezioneTipo::Dati();
    if (IndiceSezioneTipo == sez::kI) {
        d.dim[5] = d.dim[1];
        d.dim[6] = d.dim[3];
    }
    return d;
}

void FrmSezPil::Attivazione() {
    sez::RiempiComboSezioniTipo(cmbSez);
    IndiceSezioneTipo = sez::kRettangolare;
    cmbSez.SetSelectedItem(sez::kRettangolare);
    SpostaControlli(sez::kRettangolare);
    const double base = DimSezioneTipo[1], altezza = DimSezioneTipo[2];
    txtSez[1].SetText(sez::TestoVirgola(base));
    txtSez[2].SetText(sez::TestoVirgola(altezza));
    DimIniziali = {base, altezza};
    Anteprima();
}

void FrmSezPil::SpostaControlli(int indice) {
    for (int r = 1; r <= 13; ++r)
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Label1[r], &txtSez[r], &LB_UniMis[r]})
            c->SetVisible(false);
    for (const RigaSezionePilastro& r : LayoutSezionePilastro(indice)) {
        const int k = r.Casella;
        Label1[k].set_geometry_twips(kSinistraDidascalia, r.TopEtichetta, kLarghezzaDidascalia, kAltezzaEtichetta);
        LB_UniMis[k].set_geometry_twips(kSinistraUnita, r.TopEtichetta, kLarghezzaUnita, kAltezzaEtichetta);
        txtSez[k].set_geometry_twips(kSinistraCasella, r.TopCasella, kLarghezzaCasella, kAltezzaCasella);
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Label1[k], &txtSez[k], &LB_UniMis[k]})
            c->SetVisible(true);
    }
}

// A polygon has at least three sides. Raised once the box is left (or at OK), so that typing
// "12" does not turn its first digit into a 3.
void FrmSezPil::LatiMinimi() {
    if (!rt::trim(txtSez[13].Text()).empty() && DimSezioneTipo[13] < 3) txtSez[13].SetText("3");
}

void FrmSezPil::cmdOK_Click() {
    if (IndiceSezioneTipo == sez::kPoligonale) LatiMinimi();
    std::array<std::string, 14> testi;
    for (int k = 1; k <= 13; ++k) testi[static_cast<std::size_t>(k)] = txtSez[k].Text();
    ultimo_ok_ = OkSezionePilastro(IndiceSezioneTipo, testi, DimSezioneTipo);
    const EsitoOkSezionePilastro& e = ultimo_ok_;
    if (!e.Chiude) {
        if (e.Messaggio.empty()) return;
        platform::MsgBox(e.Messaggio, platform::vbExclamation, Caption());
        if (e.Fuoco >= 1 && e.Fuoco <= 13) {
            if (txtSez[e.Fuoco].usable()) txtSez[e.Fuoco].SetFocus();
        } else if (cmbSez.usable()) {
            cmbSez.SetFocus();
        }
        return;
    }
    // The outline for the section routines, about the rectangle's centre.
    auto& sv = SezioneVerifica;
    sv.TipoSezione = e.TipoSezione;
    sv.NumVerticiPoligono = static_cast<int>(e.Poligono.size());
    sv.XPoligono.redim(0, std::max(sv.NumVerticiPoligono, 1));
    sv.YPoligono.redim(0, std::max(sv.NumVerticiPoligono, 1));
    for (int i = 1; i <= sv.NumVerticiPoligono; ++i) {
        sv.XPoligono(i) = e.Poligono[static_cast<std::size_t>(i - 1)].x;
        sv.YPoligono(i) = e.Poligono[static_cast<std::size_t>(i - 1)].y;
    }
    DimSezioneTipo[1] = e.Base;
    DimSezioneTipo[2] = e.Altezza;
    chiudi(true);
    ScriviBarraStato(e.TipoSezione);
}

void FrmSezPil::chiudi(bool ok) {
    chiuso_ok_ = ok;
    Hide();
}

}  // namespace dunor
