#pragma once
// The DXF export of the section drawing and its file name. The file opens with the section's
// header ($LTSCALE 0.2) and linetype table (the continuous line and the four ISO dashed lines
// the drawing names), then the entities drawn while the export replays the drawing.
#include <filesystem>
#include <functional>
#include <string>

#include "common/drawing/dxf_writer.h"

namespace dunor::sez {

// From "0 SECTION, 2 HEADER" to "0 SECTION, 2 ENTITIES".
void ScriviTestaDXFSezione(DxfWriter& f);

// What the export did.
struct EsitoDXFSezione {
    bool scritto = false;
    std::string Messaggio;  // the closing text, or why no file was written
    int Entita = 0;         // entities written by the drawing
};

// Writes `percorso`: the head, then whatever `disegna` draws while EsportazioneDXF is set and
// DisegnoSuSchermo is not (the check's redraw, or with no check chosen the section drawing
// itself), then "0 ENDSEC, 0 EOF". A drawing that writes no entity writes no file and says so;
// a file that cannot be written says why. The drawing flags are as they were on every exit.
EsitoDXFSezione EsportaDXFSezione(const std::filesystem::path& percorso, const std::function<void()>& disegna);

// The export command: the check's redraw (`verifica`) when a check is chosen, else the section
// drawing itself (`disegno`), into `percorso`; the status texts "Creazione del file …
// in corso..." and "… in corso... Fatto." (then an empty text) through `barra_stato`. The file is
// the one every module's drawing takes (PercorsoFileDXF of common/drawing/dxf.h).
EsitoDXFSezione CreaFileDXFSezione(const std::string& TipoVerifica, const std::filesystem::path& percorso,
                                   const std::function<void()>& verifica, const std::function<void()>& disegno,
                                   const std::function<void(const std::string&)>& barra_stato = {});

// "Creazione del file completata." followed by two line breaks, five blanks and the path.
std::string MessaggioDXFCompletato(const std::string& percorso);

}  // namespace dunor::sez
