#pragma once
// What the result views of the modules take from the program besides the run: the force unit,
// the unit system, the folder and base name of the report bitmaps, and how a picture is sized.
#include <functional>
#include <string>

#include "platform/draw/surface.h"

namespace platform {
class PictureBox;
}

namespace dunor {

struct ContestoViste {
    std::string UMForza = "[kg";       // "[kg" or "[daN"
    std::string SistemaUniMis;         // "SI": daN
    std::string CartellaImmagini;      // the real folder of the report bitmaps ("\Img"); "" saves none
    std::string NomeFileBase = "Senza Nome";
    double TaglioSagomati = 0;         // share of the bent bars in the resisting shear (S.L.)
    // Sets a picture's size in pixels (the window moves its control); unset: the surface is resized.
    std::function<void(platform::Surface&, int larghezza_px, int altezza_px)> Ridimensiona;

    bool SI() const { return SistemaUniMis == "SI"; }
    // CartellaImmagini / (NomeFileBase + suffisso), "" without a folder.
    std::string Immagine(const std::string& suffisso) const;
};

// The context of the program as it stands: units (Unita), the working folder's "\Img" and the
// project's base name (Percorsi).
ContestoViste ContestoVisteCorrente();

// Saves the surface as a report's BMP (platform/draw/report_picture.h: the view's raster, written when it changed since the
// last save, its drawing kept for the report, which prints it at the view's size painted twice as fine, 192 dots per inch);
// a failure (a missing folder, a locked file) is logged with the view's tag and the view goes on. False when nothing was saved.
// A bar editor's view, drawn again at every key and every release of a drag, gives `QuandoLetta`:
// its file is written only when something reads it (the report, a reader of the file, the close of
// the module: platform/pending_pictures.h), as it would have been written now; a write that fails
// then is logged the same way.
enum class ScritturaImmagine { Ora, QuandoLetta };
bool SalvaImmagineVista(const platform::Surface& s, const ContestoViste& c, const std::string& suffisso,
                        const char* tag, ScritturaImmagine quando = ScritturaImmagine::Ora);

// A bar editor's picture, drawn again at every key and every release of a drag: the box as it
// shows it now (its background picture under the drawing, where it has one), written to `file`
// as a BMP only when something reads it (platform/pending_pictures.h), byte for byte as if it
// had been written now. A write that fails, now or then, is logged with the tag at step 3; false
// when it failed now (a box of no pixels).
bool SalvaImmagineEditor(platform::PictureBox& pic, const std::string& file, const char* tag);

}  // namespace dunor
