#include "modules/inverted_beam/window/viste_risultati_rov.h"

#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

void pannello(int i, const std::string& testo) {
    if (!Modulo.FinestraPrincipale) return;
    if (auto* b = dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1")))
        if (i <= b->PanelCount()) b->Panels(i).SetText(testo);
}

}  // namespace

VisteRisultatiRov::VisteRisultatiRov(FinestraCalcolo& finestra, const RisultatiTraveRov& risultati,
                                     ImmaginiRelazioneRov& immagini, const ControlliVisteRov& c)
    : ControlliVisteRov(c), w_(finestra), r_(risultati), immagini_(immagini) {}

platform::PictureBox& VisteRisultatiRov::pic(int i) {
    switch (i) {
        case 1: return Pic1;
        case 2: return Pic2;
        case 3: return Pic3;
        default: return Pic4;
    }
}

void VisteRisultatiRov::Collega() {
    for (int i = 1; i <= 4; ++i) {
        pic(i).Click = [this, i] {
            Pic_Click(i);
            immagini_.Segnala(w_.Caption());
        };
        pic(i).MouseMove = [this, i](int, int, float X, float Y) { Pic_MouseMove(i, X, Y); };
    }
}

void VisteRisultatiRov::SettaggioVistaDiagrammi() {
    platform::Control* pannello_opzioni =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool visibile = pannello_opzioni && pannello_opzioni->Visible();
    trappa("06-SVD ", [&] { w_.Cls(); });
    if (pannello_opzioni) pannello_opzioni->SetVisible(false);
    SSTab1.SetVisible(false);
    const double W = w_.client_width_twips() / kTwipsPx, H = w_.client_height_twips() / kTwipsPx;
    disposizione_ = SettaggioVistaDiagrammiRov(W, H);
    for (int i = 1; i <= 4; ++i)
        trappa("06-SVD ", [&] {
            pic(i).cls();
            PosizionaPx(pic(i), disposizione_.Pic[static_cast<std::size_t>(i)]);
        });
    if (pannello_opzioni && visibile) pannello_opzioni->SetVisible(true);
}

void VisteRisultatiRov::MostraSeparatori() {
    if (!Separatore) return;
    for (int i = 0; i <= 4; ++i) {
        if (!Separatore->exists(i)) continue;
        if (static_cast<std::size_t>(i) < disposizione_.Separatori.size())
            trappa("06-SEP", [&] {
                MostraSeparatore((*Separatore)[i], disposizione_.Separatori[static_cast<std::size_t>(i)], w_.BackColor());
            });
        else
            (*Separatore)[i].SetVisible(false);
    }
}

void VisteRisultatiRov::vista(int i) {
    if (!r_.Riuscito) return;
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    const EsitoVistaRov e = VistaDiagrammaRov(pic(i), r_, static_cast<DiagrammaRov>(i), c);
    Impostazione[static_cast<std::size_t>(i)] = e.imp;
    if (!e.Salvata) immagini_.Aggiungi(e.File);
}

void VisteRisultatiRov::Vista_Momento() { vista(1); }
void VisteRisultatiRov::Vista_Taglio() { vista(2); }
void VisteRisultatiRov::Vista_Pressioni() { vista(3); }
void VisteRisultatiRov::Vista_Cedimenti() { vista(4); }

void VisteRisultatiRov::Pic_Click(int i) { vista(i); }

void VisteRisultatiRov::Pic_MouseMove(int i, float X, float Y) {
    if (!r_.Riuscito) return;
    trappa("06-P" + std::to_string(i) + ".MM: ", [&] {
        std::vector<platform::Surface*> altre;
        for (int j = 1; j <= 4; ++j)
            if (j != i) altre.push_back(&pic(j));
        const LetturaDiagrammaRov l = MouseMoveDiagrammaRov(pic(i), altre, r_, static_cast<DiagrammaRov>(i), X, Y,
                                                            CampataCorrente, ContestoVisteCorrente());
        pannello(7, l.BarraStato);
        CampataCorrente = l.CampataCorrente;
        if (l.SullaTrave) platform::Screen::SetMousePointer(platform::vbCrosshair);
        pic(i).SetToolTipText(l.ToolTip);
    });
}

}  // namespace dunor
