#include "common/comandi_vista/comandi_vista.h"

#include <initializer_list>

#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/finestra_tavola.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/controls.h"

namespace dunor {

namespace {

bool premuto(int i) {
    const platform::ToolbarButton* b = PulsanteBarraStrum(i);
    return b && b->Value() == platform::tbrPressed;
}

void nascondi(std::initializer_list<platform::Control*> c) {
    for (platform::Control* x : c) x->SetVisible(false);
}

}  // namespace

void ChiudiVista(const FacceFinestra& f) {
    nascondi({&f.Picture1, &f.HScroll1, &f.VScroll1});
    // With the report shown the input stays hidden under it.
    if (premuto(30)) return;
    f.SSTab1.SetVisible(true);
    DisattivaZoom();
    AttivaMenuFile();
}

void ApriRelazione(const FacceFinestra& f) { nascondi({&f.SSTab1, &f.Picture1, &f.HScroll1, &f.VScroll1}); }

void ChiudiRelazione(const FacceFinestra& f) {
    f.SSTab1.SetVisible(true);
    f.RTBox.SetVisible(false);
    DisattivaZoom();
    AttivaMenuFile();
}

void MostraRelazione(const FacceFinestra& f) {
    if (f.PicTop) f.PicTop->SetVisible(true);
    if (f.PicLef) f.PicLef->SetVisible(true);
}

bool ParolaFacce(const FacceFinestra& f, const std::string& parola) {
    if (parola == "Chiudi Vista") ChiudiVista(f);
    else if (parola == "Apri Relazione") ApriRelazione(f);
    else if (parola == "Chiudi Relazione") ChiudiRelazione(f);
    else if (parola == "Mostra Relazione") MostraRelazione(f);
    else return false;
    return true;
}

std::optional<bool> ParolaZoom(platform::Surface& pic, const platform::ScrollBar& HScroll1,
                               const platform::ScrollBar& VScroll1, StoriaZoom& z, FinestraDisegno& finestra,
                               const std::string& parola) {
    if (parola == "Zoom Piu" || parola == "Zoom Meno") zoom::PiuMeno(pic, z, parola == "Zoom Piu");
    else if (parola == "Zoom Finestra") zoom::IniziaFinestra(pic, z);
    else if (parola == "Zoom Estensione") zoom::Estensione(pic, z, finestra);
    else if (parola == "Zoom Precedente") return zoom::Precedente(pic, z);
    else if (parola == "Pan") zoom::IniziaPan(pic, z);
    else if (parola == "Hscroll Cambiato") zoom::Scorri(pic, z, true, HScroll1.Value());
    else if (parola == "Vscroll Cambiato") zoom::Scorri(pic, z, false, VScroll1.Value());
    else return std::nullopt;
    return true;
}

bool ParolaZoomTavola(TavolaFinestra& tavola, const std::string& parola, int& puntatore) {
    if (parola == "Pan" && !premuto(8)) return true;
    if (!tavola.Zoom(parola)) return false;
    if (parola == "Zoom Finestra") puntatore = platform::vbCrosshair;
    if (parola == "Pan") puntatore = -1;
    return true;
}

}  // namespace dunor
