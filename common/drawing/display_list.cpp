#include "common/drawing/display_list.h"

#include <system_error>

#include "runtime/files.h"

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/percorsi_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/errors.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"

namespace dunor {
namespace {

void segna_errore(const rt::Error& e) {
    Disegno.ErroreDis = std::string(e.description());
    Disegno.FileDis.reset();
    Disegno.ListaInCorso.reset();
    // What was written is a part of the drawing: a replay must not show it as the whole.
    std::error_code ec;
    std::filesystem::remove(percorso_data_dis(), ec);
}

}  // namespace

std::filesystem::path percorso_data_dis() { return file_in(percorso_config(), "Data.dis"); }

void IniziaPassoDisegno(platform::Surface& picture) {
    auto& d = Disegno;
    d.PicDisegno = &picture;
    d.DisegnoSuSchermo = true;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    picture.set_fill_color(platform::qb_color(12));
    picture.set_fill_style(platform::FillStyle::Solid);

    d.NoRegDis = false;
    d.ErroreDis.clear();
    d.FileDis.reset();
    d.ListaDis.reset();  // the file is made anew: the last pass's list is gone with it
    d.ListaInCorso.reset();
    try {
        d.FileDis = std::make_unique<rt::RandomFile>(percorso_data_dis(), kLunghezzaRecordDis, rt::RandomFile::Mode::create);
        // A sheet is tens of thousands of records written in order: in blocks, not one call each.
        d.FileDis->write_behind(256 * 1024);
        d.ListaInCorso = std::make_unique<ListaDisegno>();
    } catch (const rt::Error& e) {
        segna_errore(e);
    }
    d.NumRecDis = 1;
}

bool FinePassoDisegno() {
    auto& d = Disegno;
    d.NoRegDis = true;
    if (d.FileDis) {
        try {
            d.FileDis->close();  // the records still pending are written here, and a failure is the pass's
        } catch (const rt::Error& e) {
            segna_errore(e);
        }
    }
    d.FileDis.reset();
    if (d.ListaInCorso && d.ErroreDis.empty()) {
        d.ListaInCorso->chiudi();
        d.ListaDis = std::move(d.ListaInCorso);
    }
    d.ListaInCorso.reset();
    d.DisegnoSuSchermo = false;
    return d.ErroreDis.empty();
}

std::string messaggio_errore_dis() {
    return "Impossibile scrivere il file " + percorso_data_dis().string() + ":\r\n" + Disegno.ErroreDis +
           ".\r\n\r\nIl disegno resta sullo schermo, ma zoom e spostamento della vista non potranno ridisegnarlo.";
}

bool EseguiPassoDisegno(FinestraDisegno& finestra, platform::Surface& picture) {
    // The picture stays the view that zoom and pan redraw afterwards; the pass's flags and its
    // open list are the pass's own.
    Disegno.PicDisegno = &picture;
    bool scritta = false;
    {
        const CambioBersaglio cambio;
        IniziaPassoDisegno(picture);
        try {
            finestra.Esegui_Dis_e_Dxf();
        } catch (...) {
            // Half a drawing in the list must not be replayed as the whole by a later zoom.
            Disegno.ErroreDis = "the drawing pass did not end";
            std::error_code ec;
            Disegno.FileDis.reset();
            Disegno.ListaInCorso.reset();
            Disegno.ListaDis.reset();
            std::filesystem::remove(percorso_data_dis(), ec);
            throw;
        }
        scritta = FinePassoDisegno();
    }
    if (!scritta) {
        platform::MsgBox(messaggio_errore_dis(), platform::vbExclamation, "Disegno");
        return false;
    }
    ZoomEstensioni(finestra);
    return true;
}

void ScriviRecordDis() {
    auto& d = Disegno;
    if (!d.ErroreDis.empty()) {  // the list of this pass is already lost
        ++d.NumRecDis;
        return;
    }
    if (!d.FileDis)
        rt::raise(rt::kBadFileName, "the display list is not open: record " + std::to_string(d.NumRecDis) +
                                        " of a " + tipo_record(d.BufferDis) + " cannot be written");
    if (d.NumRecDis < 1)
        rt::raise(rt::kBadRecordNumber, "display-list record " + std::to_string(d.NumRecDis) + " (records count from 1)");
    try {
        d.FileDis->put(static_cast<std::size_t>(d.NumRecDis), codifica_record_dis(d.BufferDis));
        // Only the pass's own list: one written by hand beside it (another view's) is not the pass's.
        if (d.ListaInCorso && d.ListaInCorso->record() == d.NumRecDis - 1) d.ListaInCorso->aggiungi(d.BufferDis);
        else d.ListaInCorso.reset();
    } catch (const rt::Error& e) {
        segna_errore(e);
    }
    ++d.NumRecDis;
}

std::shared_ptr<const ListaDisegno> ListaInMemoria() {
    auto& d = Disegno;
    if (!d.ListaDis) {
        // A list left by an earlier session: read once, then kept as a pass's. A partial record
        // at the end (a truncated file) is not a record.
        const std::string lista = rt::read_file(percorso_data_dis());
        auto l = std::make_unique<ListaDisegno>();
        const std::size_t n = lista.size() / kLunghezzaRecordDis;
        for (std::size_t i = 0; i < n; ++i)
            l->aggiungi(decodifica_record_dis(std::string_view(lista).substr(i * kLunghezzaRecordDis, kLunghezzaRecordDis), false));
        l->chiudi();
        d.ListaDis = std::move(l);
    }
    return d.ListaDis;
}

std::vector<RecordDis> LeggiDisplayList() {
    rt::RandomFile f(percorso_data_dis(), kLunghezzaRecordDis, rt::RandomFile::Mode::read);
    std::vector<RecordDis> out;
    const std::size_t n = f.records();
    out.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) out.push_back(decodifica_record_dis(f.get(i)));
    return out;
}

}  // namespace dunor
