// The footing window's command words (CosaFare): the project, the views shown and hidden, the
// drawing view's zoom, pan and scroll with its mouse and scroll bars, and the quick edits of the
// selected bar. Every word is compared as written and ends with the tag cleared.
#include "modules/spread_footing/window/plinto_comandi.h"

#include <initializer_list>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/separatore.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "common/plinto/drawings/diagrammi_plinto.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

void pulsante(int i, const char* suggerimento) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(suggerimento);
}

bool premuto(int i) {
    const platform::ToolbarButton* b = PulsanteBarraStrum(i);
    return b && b->Value() == platform::tbrPressed;
}

void mostra(std::initializer_list<platform::Control*> c, bool si) {
    for (platform::Control* x : c)
        if (x) x->SetVisible(si);
}
void mostra(const std::vector<platform::Control*>& c, bool si) {
    for (platform::Control* x : c)
        if (x) x->SetVisible(si);
}

bool parola_ferro(const std::string& p) {
    for (const char* w : {"Long_CentraAppog", "Long_AumentaFi", "Long_DiminuisceFi", "Long_AumentaNum",
                          "Long_DiminuisceNum"})
        if (p == w) return true;
    return false;
}

void sposta(StatoArmature& a, int i, int da, int fino, double dx) {
    for (int v = da; v <= fino; ++v) a.Ferri.XVertice(i, v) -= dx;
    a.Ferri.XEtichettaFi(i) -= dx;
    a.Ferri.XEtichettaPos(i) -= dx;
}

}  // namespace

EsitoModifica ModificaFerroPlinto(StatoArmature& a, const FerriPlinto& p, std::string_view parola, int fi_min,
                                  int fi_max, std::string* messaggio) {
    if (!parola_ferro(std::string(parola))) return EsitoModifica::Ignota;
    const int i = a.FerroSel;
    if (i < 1 || i > a.NumFerri || i > a.Ferri.Capacita()) return EsitoModifica::Nessuna;
    auto& F = a.Ferri;
    // A count or a diameter the footing's width cannot hold is refused with its reason.
    const auto non_sta = [&](long n, int fi) {
        const std::string m = ConteggioFuoriMisuraPlinto(p, i <= p.NumFerriDirX, n, fi);
        if (!m.empty() && messaggio) *messaggio = m;
        return !m.empty();
    };
    if (parola == "Long_AumentaFi" || parola == "Long_DiminuisceFi") {
        const int passo = parola == "Long_AumentaFi" ? 2 : -2;
        const int fi = F.Diametro(i) + passo;
        if (fi > fi_max || fi < fi_min) return EsitoModifica::Nessuna;
        if (passo > 0 && non_sta(F.NumFerriGruppo(i), fi)) return EsitoModifica::Nessuna;
        F.Diametro(i) = fi;
        return EsitoModifica::Modificata;
    }
    if (parola == "Long_AumentaNum") {
        if (non_sta(static_cast<long>(F.NumFerriGruppo(i)) + 1, F.Diametro(i))) return EsitoModifica::Nessuna;
        ++F.NumFerriGruppo(i);
        return EsitoModifica::Modificata;
    }
    if (parola == "Long_DiminuisceNum") {
        if (F.NumFerriGruppo(i) <= 1) return EsitoModifica::Nessuna;
        --F.NumFerriGruppo(i);
        return EsitoModifica::Modificata;
    }
    // "Long_CentraAppog": the bar's own view decides its centre line.
    const bool x = i <= p.NumFerriDirX;
    const double centro = x ? p.XPlintoArmX + p.LarghezzaPlinto / 2 : p.XPlintoArmY + p.ProfonditaPlinto / 2;
    const double ecc = x ? p.EccentricitaX : p.EccentricitaY;
    const std::string tipo = rt::trim(F.TipoFerro(i));
    const int nv = std::min(F.NumVertici(i), F.VerticiMax());
    const auto medio = [&](int v1, int v2) { return (F.XVertice(i, v1) + F.XVertice(i, v2)) / 2; };
    if ((tipo == "dir_sup" || tipo == "dir_inf") && nv >= 2) {
        sposta(a, i, 1, 2, medio(1, 2) - centro);
    } else if ((tipo == "pie_inf" || tipo == "pie_med") && nv >= 3) {
        sposta(a, i, 1, nv, medio(2, 3) - (centro + ecc));
    } else if (tipo == "sta_pli" && nv >= 5) {
        sposta(a, i, 1, nv, medio(4, 5) - centro);
    } else {
        return EsitoModifica::Nessuna;
    }
    return EsitoModifica::Modificata;
}

// ---- the window

void Plinto::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void Plinto::collega_comandi() {
    // A word left in the tag is looked at again when the window comes to the front.
    Activate = [this, prima = Activate] {
        if (prima) prima();
        CosaFare();
    };
    tavola_finestra_.CollegaMouse([this] { return Comandi.TavolaPronta; },
                                  [this](const std::string& p) { Invia(p); });
    collega_viste();
}

// The result page's pictures: what the words show and hide, and the plan, section and
// pressure views drawn into them from the record, the run and the bar tables.
void Plinto::collega_viste() {
    PaginaRisultatiPlinto& p = Pagina;
    VisteComandiPlinto& v = Comandi.Viste;
    v.Armatura = {&p.PicArm0, &p.PicArm1, &p.PicArm2, &p.PicArm3, &p.PicArm4, &p.PicArm5, &p.PicArm6,
                  &p.VScroll5, &p.VScroll6};
    for (int i = 0; i <= 3; ++i) v.Armatura.push_back(&p.Separatore[i]);
    v.Armatura.push_back(&chkSnap);
    v.Armatura.push_back(&txt_snap);
    v.Diagrammi = {&p.Pic1, &p.Pic2};
    v.PicArm6 = &p.PicArm6;
    v.MostraArmatura = [this, &p] {
        p.MostraArmatura();
        if (p.Impaginata()) CollocaSnap();
    };
    v.MostraDiagrammi = [&p] { p.MostraDiagrammi(); };
    v.RidisegnaFerri = [&p] { p.RidisegnaFerri(); };
    v.Ferri = &p.Ferri();
    const auto contesto = [] {
        ContestoViste c = ContestoVisteCorrente();
        c.Ridimensiona = RidimensionaPx;
        return c;
    };
    p.Vista_Pianta = [this, &p, contesto] {
        DisegnaImmaginePianta(p.Pic0, dati_, contesto());
        Vista_PiantaPlinto(p.PicArm1, dati_, p.PicArm1.top_twips() / kTwipsPx);
    };
    p.Vista_SezioneXX = [this, &p, contesto] {
        Vista_SezionePlinto(p.PicArm3, dati_, Armature, p.Ferri().NumFerriDirX, DirezionePlinto::X, contesto());
    };
    p.Vista_SezioneYY = [this, &p, contesto] {
        Vista_SezionePlinto(p.PicArm4, dati_, Armature, p.Ferri().NumFerriDirX, DirezionePlinto::Y, contesto());
    };
    p.Vista_PressioniXX = [this, &p, contesto] {
        Comandi.PressioniX = Vista_PressioniPlinto(p.Pic1, dati_, risultati_, DirezionePlinto::X, contesto()).Imp;
    };
    p.Vista_PressioniYY = [this, &p, contesto] {
        Comandi.PressioniY = Vista_PressioniPlinto(p.Pic2, dati_, risultati_, DirezionePlinto::Y, contesto()).Imp;
    };
    const auto mouse = [this](platform::PictureBox& pic, const ImpostazionePressioniPlinto& imp) {
        return [this, &pic, &imp](int, int, float x, float y) {
            if (!risultati_.Riuscito) return;
            const LetturaPressioniPlinto l = MouseMovePressioniPlinto(pic, imp, x, y, ContestoVisteCorrente().SI());
            ScriviPannello(7, l.BarraStato);
            if (l.NellaZona) platform::Screen::SetMousePointer(platform::vbCrosshair);
            pic.SetToolTipText(l.ToolTip);
        };
    };
    p.Pic1.MouseMove = mouse(p.Pic1, Comandi.PressioniX);
    p.Pic2.MouseMove = mouse(p.Pic2, Comandi.PressioniY);
}

void Plinto::HScroll1_Change() { Invia("Hscroll Cambiato"); }
void Plinto::VScroll1_Change() { Invia("Vscroll Cambiato"); }

void Plinto::ZoomFinestra() { dunor::ZoomFinestra(Picture1, *this, "07-ZF "); }

void Plinto::SettaggioVistaDisegno() { tavola_finestra_.Settaggio(); }

bool Plinto::TavolaNonDisponibile(const std::string& parola) {
    // Bars edited after the re-check: the sheet no longer shows the editor's bars.
    const bool superata = Comandi.TavolaPronta && !impronta_tavola_.empty() && ImprontaArmature(Armature) != impronta_tavola_;
    if (Comandi.TavolaPronta && !superata) return false;
    if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") tavola_finestra_.AvvisoNonCorrente(superata);
    return true;
}

void Plinto::CosaFare() {
    const std::string parola = Tag();
    // The tag is emptied first: nothing a word does can leave it to run again.
    SetTag("");
    if (parola.empty()) return;
    int puntatore = platform::vbDefault;
    trappa("07-CF, case " + parola, [&] {
        VisteComandiPlinto& v = Comandi.Viste;
        if (ParolaTavola(parola) && TavolaNonDisponibile(parola)) return;
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i < kNumCampiPlinto; ++i) TXT_Dati[i].SetText("");
        } else if (parola == "Stampa Disegno" || parola == "DXF") {
            // Printing and the export replay the sheet; they come with it.
            Disegno.DisegnoSuSchermo = false;
            if (parola == "DXF" && Picture1.usable()) Picture1.SetFocus();
            if (parola == "DXF") CreaFileDxf();
            else StampaDisegno();
        } else if (parola == "Chiudi Vista") {
            mostra({&Picture1, &HScroll1, &VScroll1}, false);
            if (!premuto(30)) {
                SSTab1.SetVisible(true);
                DisattivaZoom();
                AttivaMenuFile();
            }
        } else if (parola == "Apri Relazione") {
            mostra({&Picture1, &HScroll1, &VScroll1, &SSTab1}, false);
        } else if (parola == "Chiudi Relazione") {
            SSTab1.SetVisible(true);
            RTBox.SetVisible(false);
            DisattivaZoom();
            AttivaMenuFile();
        } else if (parola == "Mostra Relazione") {
            mostra({&PicTop, &PicLef}, true);
        } else if (parola == "Pan" && !premuto(8)) {
            // Only while the main toolbar's pan button is down: its release leaves the word in
            // the tag, and an activation must not turn pan on again behind a raised button.
            return;
        } else if (tavola_finestra_.Zoom(parola)) {
            // The zoom window's cross and the pan's four-way arrow stay for the drag.
            if (parola == "Zoom Finestra") puntatore = platform::vbCrosshair;
            if (parola == "Pan") puntatore = -1;
        } else if (parola == "Disegno") {
            tavola_finestra_.Mostra();
        } else if (parola == "Mostra Armatura") {
            if (!risultati_.Riuscito) return;
            if (v.MostraArmatura) v.MostraArmatura();
            pulsante(29, "Chiudi Armatura");
            ScriviPannello(5, Mouse.StatoSnap);
            ScriviPannello(6, Mouse.StatoOrtho);
            if (v.PicArm6) v.PicArm6->set_auto_redraw(true);
            if (v.RidisegnaFerri) v.RidisegnaFerri();
        } else if (parola == "Chiudi Armatura") {
            if (v.PicArm6) v.PicArm6->set_auto_redraw(false);
        } else if (parola == "Mostra Diagrammi") {
            if (!risultati_.Riuscito) return;
            if (v.MostraDiagrammi) v.MostraDiagrammi();
            pulsante(28, "Chiudi Diagrammi");
        } else if (parola == "Chiudi Diagrammi") {
            // The main window shows the input tabs itself.
        } else if (parola == "Nascondi Controlli") {
            pulsante(28, "Mostra Diagrammi");
            pulsante(29, "Mostra Armatura");
            pulsante(30, "Mostra Relazione");
            pulsante(31, "Mostra Esecutivi");
            NascondiControlliPrincipale();
            mostra({&Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef}, false);
            mostra(v.Armatura, false);
            mostra(v.Diagrammi, false);
            Cls();
        } else if (parola == "Long_Modifica") {
            if (Armature.FerroSel < 1 || Armature.FerroSel > Armature.NumFerri || !v.Invoca_frmFerriLong) return;
            v.Invoca_frmFerriLong(Armature.FerroSel);
        } else if (parola == "Long_Elimina" || parola == "Long_Duplica") {
            const auto& azione = parola == "Long_Elimina" ? v.EliminaSel : v.DuplicaSel;
            if (!azione) return;
            azione();
            if (v.DisattivaTastiSelezione) v.DisattivaTastiSelezione();
        } else if (parola_ferro(parola)) {
            if (!v.Ferri) return;
            const int fi_min = OpzioniModulo.FiMinPrinc > 0 ? static_cast<int>(OpzioniModulo.FiMinPrinc) : 12;
            std::string perche;
            if (ModificaFerroPlinto(Armature, *v.Ferri, parola, fi_min, kFiMaxPlinto, &perche) !=
                EsitoModifica::Modificata) {
                if (!perche.empty()) platform::MsgBox(perche, platform::vbOKOnly, Caption());
                return;
            }
            // The common ending: the record's lengths and texts, then both bar views.
            const int i = Armature.FerroSel;
            if (auto* agg = dynamic_cast<ConAggiornaValori*>(this)) agg->AggiornaValori(rt::trim(Armature.Ferri.TipoFerro(i)), i);
            if (v.RidisegnaFerri) v.RidisegnaFerri();
        }
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
}

}  // namespace dunor
