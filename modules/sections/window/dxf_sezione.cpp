#include "modules/sections/window/dxf_sezione.h"

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/errors.h"

namespace dunor::sez {

void ScriviTestaDXFSezione(DxfWriter& f) {
    IntestazioneTipiLineaDXF(f);
    f.text(0, "SECTION");
    f.text(2, "ENTITIES");
}

std::string MessaggioDXFCompletato(const std::string& percorso) {
    return "Creazione del file completata.\r\n\r\n     " + percorso;
}

namespace {
// Entities in the bytes written so far: each starts with group 0 after the head.
int ContaEntita(const std::string& byte, std::size_t da) {
    int n = 0;
    for (std::size_t p = byte.find(" 0 \r\n", da); p != std::string::npos; p = byte.find(" 0 \r\n", p + 5)) {
        const std::size_t v = p + 5;
        const std::size_t fine = byte.find("\r\n", v);
        const std::string valore = byte.substr(v, fine - v);
        if (valore == "LINE" || valore == "CIRCLE" || valore == "ARC" || valore == "TEXT" || valore == "POLYLINE") ++n;
    }
    return n;
}
}  // namespace

EsitoDXFSezione EsportaDXFSezione(const std::filesystem::path& percorso, const std::function<void()>& disegna) {
    EsitoDXFSezione e;
    auto& d = Disegno;
    try {
        const CambioBersaglio cambio;  // the flags and the file come back however this ends
        d.FileDXF = std::make_unique<DxfWriter>(percorso);
        ScriviTestaDXFSezione(*d.FileDXF);
        const std::size_t testa = d.FileDXF->bytes().size();
        d.EsportazioneDXF = true;
        d.DisegnoSuSchermo = false;
        // The drawing's origin at 0, 0 for the file; the view's own is given back after.
        struct Origine {
            double x = Vista.XOrigine, y = Vista.YOrigine;
            ~Origine() { Vista.XOrigine = x, Vista.YOrigine = y; }
        } origine;
        Vista.XOrigine = 0;
        Vista.YOrigine = 0;
        if (disegna) disegna();
        e.Entita = ContaEntita(d.FileDXF->bytes(), testa);
        if (e.Entita == 0) {
            d.FileDXF.reset();  // nothing to export: no file
            e.Messaggio = "Nessun elemento da esportare: il file non è stato creato.";
            return e;
        }
        d.FileDXF->text(0, "ENDSEC");
        d.FileDXF->text(0, "EOF");
        d.FileDXF->close();
        d.FileDXF.reset();
    } catch (const rt::Error& err) {
        d.FileDXF.reset();
        e.Messaggio = "Impossibile creare il file:\r\n\r\n     " + percorso.string() + "\r\n\r\n" +
                      std::string(err.description()) + ".";
        return e;
    }
    e.scritto = true;
    e.Messaggio = MessaggioDXFCompletato(percorso.string());
    return e;
}

EsitoDXFSezione CreaFileDXFSezione(const std::string& TipoVerifica, const std::filesystem::path& percorso,
                                   const std::function<void()>& verifica, const std::function<void()>& disegno,
                                   const std::function<void(const std::string&)>& barra_stato) {
    const auto stato = [&](const std::string& s) {
        if (barra_stato) barra_stato(s);
    };
    const std::string in_corso = "Creazione del file " + percorso.string() + " in corso...";
    stato(in_corso);
    const EsitoDXFSezione e = EsportaDXFSezione(percorso, TipoVerifica.empty() ? disegno : verifica);
    if (e.scritto) stato(in_corso + " Fatto.");
    stato("");
    return e;
}

}  // namespace dunor::sez
