#include "common/drawing/contesto_viste.h"

#include <filesystem>

#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "platform/draw/report_picture.h"
#include "platform/pending_pictures.h"
#include "platform/ui/picture_box.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

std::string ContestoViste::Immagine(const std::string& suffisso) const {
    if (CartellaImmagini.empty()) return "";
    return (std::filesystem::path(CartellaImmagini) / (NomeFileBase + suffisso)).string();
}

ContestoViste ContestoVisteCorrente() {
    ContestoViste c;
    c.UMForza = Unita.UMForza.empty() ? "[kg" : Unita.UMForza;
    c.SistemaUniMis = Unita.SistemaUniMis;
    c.CartellaImmagini = rt::map_path(Percorsi.PercorsoLavori + "\\Img").string();
    c.NomeFileBase = Percorsi.NomeFileBase;
    return c;
}

bool SalvaImmagineVista(const platform::Surface& s, const ContestoViste& c, const std::string& suffisso,
                        const char* tag, ScritturaImmagine quando) {
    const std::string file = c.Immagine(suffisso);
    if (file.empty()) return false;
    const std::filesystem::path p(file);
    std::error_code ec;
    if (!std::filesystem::is_directory(p.parent_path(), ec)) {
        rt::log_trapped_error(tag, 11, rt::kPathNotFound, std::string(rt::error_description(rt::kPathNotFound)) + ": " + file);
        return false;
    }
    std::string errore;
    // The report prints these at the view's size, painted finer than the screen when it takes them:
    // they read on paper.
    if (quando == ScritturaImmagine::QuandoLetta) {
        const auto fallita = [t = std::string(tag), file](const std::string&) {
            rt::log_trapped_error(t, 11, rt::kAccessError, std::string(rt::error_description(rt::kAccessError)) + ": " + file);
        };
        if (platform::save_view_picture_when_read(s, file, fallita)) return true;
        fallita("");
        return false;
    }
    if (!platform::save_view_picture(s, file, &errore)) {
        rt::log_trapped_error(tag, 11, rt::kAccessError, std::string(rt::error_description(rt::kAccessError)) + ": " + file);
        return false;
    }
    return true;
}

bool SalvaImmagineEditor(platform::PictureBox& pic, const std::string& file, const char* tag) {
    const auto fallita = [t = std::string(tag)](const std::string& errore) { rt::log_trapped_error(t, 3, rt::kAccessError, errore); };
    if (pic.Picture().empty()) {
        // Without a background picture the drawing is the image: its raster, not a copy of it.
        std::string errore;
        if (platform::save_bmp_when_read(pic, file, fallita, &errore)) return true;
        fallita(errore);
        return false;
    }
    platform::drop_pending_picture(file);
    platform::defer_picture_file(
        file, [immagine = pic.image(), file](std::string* errore) { return immagine.save_bmp(file, errore); }, fallita);
    return true;
}

}  // namespace dunor
