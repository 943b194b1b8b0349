// The run command (toolbar button 27): the empty boxes, the values of no sense, then the corner
// cantilever's analysis from the boxes, switches and "Favorevole" boxes as they stand and the
// project's module options; a good run lays the bars out into the shared
// tables and opens the reinforcement workspace's commands.
#include <cmath>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_validazione.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

// Nothing of an earlier run stands for the input now refused: no results, no bars of that run.
void scarta_armature() {
    Armature.NumFerri = Armature.NumStaffe = 0;
    Armature.TipoSelezione.clear();
    Armature.FerroSel = Armature.StaffaSel = 0;
}

int intero(double v, int predefinito) { return v > 0 ? static_cast<int>(std::lround(v)) : predefinito; }

OpzioniSbalzoAng opzioni_del_programma() {
    OpzioniSbalzoAng o;
    o.FiMinPrinc = intero(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc), o.FiMinPrinc);
    o.FiMinStaf = intero(DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf), o.FiMinStaf);
    o.FiMinRipart = intero(DiametroMinimoDelProgramma(OpzioniModulo.FiMinRipart), o.FiMinRipart);
    if (OpzioniModulo.PassoMinStaf > 0) o.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    o.AncorUncino = OpzioniModulo.AncorUncino;
    o.Lateriz = OpzioniModulo.Lateriz;
    o.Psi1 = Unita.Psi1[2];
    o.Psi2 = Unita.Psi2[2];
    return o;
}

}  // namespace

void SbalzoAng::misure_testo(TelaioArmatureSbalzoAng& t) {
    Picture1.set_font_size(8.25);
    const double h = std::fabs(Picture1.scale_y(Picture1.text_height("Pos.0"), platform::ScaleMode::User,
                                                platform::ScaleMode::Pixels));
    t.AltezzaTesto6 = t.AltezzaTesto5 = h;
    t.LarghezzaTesto6 = t.LarghezzaTesto5 = [this](std::string_view s) {
        return std::fabs(Picture1.scale_x(Picture1.text_width(s), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    };
    t.LarghezzaVScroll6 = 0;
}

DatiArmatureSbalzoAng SbalzoAng::dati_armature() const {
    DatiArmatureSbalzoAng d;
    d.BaseTraveBordo = dati_.BaseTraveBordo;
    d.AltezzaSolaio = dati_.AltezzaSolaio;
    d.Copriferro = dati_.Copriferro;
    if (OpzioniModulo.AncorL > 0) d.AncorL = OpzioniModulo.AncorL;
    if (OpzioniModulo.AncStaf > 0) d.AncStaf = OpzioniModulo.AncStaf;
    return d;
}

void SbalzoAng::Esegui() {
    // A re-check and its sheet stand for the run before: none until "Aggiorna Calcoli" on this one.
    riverifica_.reset();
    InvalidaTavola();
    // The run reads the boxes, the "Favorevole" boxes and the method as they stand.
    for (int i = 0; i < kNumCampiSbalzoAng; ++i) dati_.TestoDati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    AcquisisciParametriSbalzoAng(dati_);
    favorevoli_dai_controlli();
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    if (casella_vuota()) return;
    if (const auto v = VerificaDatiSbalzoAng(dati_)) {
        risultati_ = RisultatiSbalzoAng{};
        Calcolo.Scarta();
        scarta_armature();
        PaginaArmatura.Svuota();
        platform::MsgBox(v->messaggio, platform::vbExclamation, Caption());
        mostra_casella(v->casella, v->scheda);
        return;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    materiali_al_programma();
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    RisultatiSbalzoAng r = AnalisiSbalzoAng(dati_, m, opzioni_del_programma());
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!r.Riuscito) {
        // Nothing of an earlier run stands for this input; the toolbar stays as it was.
        risultati_ = RisultatiSbalzoAng{};
        Calcolo.Scarta();
        scarta_armature();
        PaginaArmatura.Svuota();
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);

    // Each run lays the bars out again.
    Metodo.InserisciArmature = true;
    telaio_ = TelaioArmatureSbalzoAng{};
    misure_testo(telaio_);
    const std::string pieno = PredisposizioneFerriSbalzoAng(Armature, telaio_, risultati_, dati_armature());
    if (!pieno.empty()) platform::MsgBox(pieno, platform::vbExclamation, Caption());
    Calcolo.Eseguito();
    RicordaCalcolo();
    PaginaArmatura.DopoCalcolo(dati_, opzioni_del_programma().Lateriz, OpzioniModulo.Cordolo, risultati_, telaio_);
    avvia_editori();

    // The reinforcement command, its button down and the other views closed; the report and the
    // drawings wait for the re-check.
    comandi_pagina_armatura();
    armatura_ricordata_.Ricorda(Armature);
}

}  // namespace dunor
