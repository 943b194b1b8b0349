// The run command (toolbar button 27): VerificaDati's findings, the empty-box stop, then the run
// from the boxes and switches as they stand and the project's module options.
// A good run keeps its results for the re-check; a failed one keeps none and says why.
#include <cmath>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/services.h"

namespace dunor {

OpzioniSbalzoLat OpzioniCalcoloSbalzoLat() {
    OpzioniSbalzoLat o;
    const auto intero = [](double v, int& x) {
        if (v > 0) x = static_cast<int>(v);
    };
    intero(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc), o.FiMinPrinc);
    intero(DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf), o.FiMinStaf);
    intero(DiametroMinimoDelProgramma(OpzioniModulo.FiMinRipart), o.FiMinRipart);
    if (OpzioniModulo.PassoMinStaf > 0) o.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    if (OpzioniModulo.AncorUncino > 0) o.AncorUncino = OpzioniModulo.AncorUncino;
    // The block width as the options hold it: a run without one refuses before it starts.
    o.Lateriz = OpzioniModulo.Lateriz;
    o.Psi1 = Unita.Psi1[2];
    o.Psi2 = Unita.Psi2[2];
    return o;
}

void SbalzoLat::Esegui() {
    // The plausibility first: a finding that stops the run has said so itself.
    if (!verifica_dati() || casella_vuota()) return;
    // Nothing of an earlier run stays current, whatever stops this one.
    InizioCalcolo();
    risultati_ = RisultatiSbalzoLat{};
    riverifica_ = RiverificaSbalzoLat{};
    InvalidaTavola();
    Calcolo.Scarta();
    PaginaArmatura.Svuota();
    // Each run starts from empty bar tables: the bars of an earlier run are not this one's.
    Armature.NumFerri = 0;
    Armature.NumStaffe = 0;
    Armature.Ferri.Dimensiona(risultati_.NumMaxFerri, 6);
    Armature.Staffe.Dimensiona(risultati_.NumMaxStaffe);

    platform::Screen::SetMousePointer(platform::vbHourglass);
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    materiali_al_programma();
    RisultatiSbalzoLat r = AnalisiSbalzoLat(dati_, CalcolaMateriali(Materiali), OpzioniCalcoloSbalzoLat());
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!r.Riuscito) {
        if (r.Messaggio == kNessunCaricoSbalzoLat)
            platform::MsgBox(r.Messaggio, platform::vbOKOnly, "Dunor");
        else
            platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);
    Metodo.InserisciArmature = true;
    disponi_armature();
    Calcolo.Eseguito();
    avvia_editori();
    PaginaArmatura.DopoCalcolo(dati_, OpzioniModulo.Lateriz, OpzioniModulo.Cordolo, risultati_, telaio_);
    comandi_pagina_armatura();
    armatura_ricordata_.Ricorda(Armature);
    // The editors read the snap and ORTHO from the status bar: their states as the page opens.
    ScriviPannello(5, Mouse.StatoSnap);
    ScriviPannello(6, Mouse.StatoOrtho);
}

void SbalzoLat::disponi_armature() {
    GeometriaArmatureSbalzoLat g;
    g.LuceSbalzo = dati_.LuceSbalzo;
    g.BaseTraveBordo = dati_.BaseTraveBordo;
    g.FasciaPiena = dati_.FasciaPiena;
    g.InterasseTravetti = dati_.InterasseTravetti;
    g.AltezzaGradino = dati_.AltezzaGradino;
    g.AltezzaSbalzo = dati_.AltezzaSbalzo;
    g.AltezzaSolaio = dati_.AltezzaSolaio;
    g.Copriferro = dati_.Copriferro;
    g.Lateriz = risultati_.BaseTraveContrappeso;
    g.AncorL = OpzioniModulo.AncorL;
    g.AncorDiritto = OpzioniModulo.AncorDiritto;
    g.AncStaf = OpzioniModulo.AncStaf;
    g.TipoEstremi = OpzioniModulo.TipoEstremi;
    const OpzioniSbalzoLat o = OpzioniCalcoloSbalzoLat();
    g.FiMinPrinc = o.FiMinPrinc;
    g.FiMinStaf = o.FiMinStaf;
    MisureTesto m;
    Picture1.set_font_size(8.25);
    m.AltezzaPos = std::fabs(Picture1.scale_y(Picture1.text_height("Pos.0"), platform::ScaleMode::User,
                                              platform::ScaleMode::Pixels));
    m.Larghezza = [this](std::string_view t) {
        return std::fabs(Picture1.scale_x(Picture1.text_width(t), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    };
    // The joist picture's scroll bar takes its width off the right of the view.
    m.LarghezzaVScroll = VScroll6.width_twips() / 15;
    std::string pieno;
    telaio_ = PredisposizioneFerriSbalzoLat(Armature, risultati_, g, m, &pieno);
    conteggi_ = ConteggiFerriSbalzoLatDa(Armature);
    if (!pieno.empty()) platform::MsgBox(pieno, platform::vbExclamation, Caption());
}

}  // namespace dunor
