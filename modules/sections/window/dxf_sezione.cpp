#include "modules/sections/window/dxf_sezione.h"

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/errors.h"

namespace dunor::sez {

void ScriviTestaDXFSezione(DxfWriter& f) {
    f.text(0, "SECTION");
    f.text(2, "HEADER");
    f.text(9, "$LTSCALE");
    f.text(40, "0.2000");
    f.text(0, "ENDSEC");
    f.text(0, "SECTION");
    f.text(2, "TABLES");
    f.text(0, "TABLE");
    f.text(2, "LTYPE");
    f.text(70, "     5");
    struct Tipo {
        const char* nome;
        const char* descrizione;
        const char* elementi;
        const char* lunghezza;
        std::initializer_list<const char*> tratti;
    };
    const Tipo tipi[] = {
        {"CONTINUOUS", "Solid line", "     0", "     0", {}},
        {"ACAD_ISO03W100", "Tratto ISO Spazio __    __    __    __    __", "     2", "    30", {"    12", "   -18"}},
        {"ACAD_ISO10W100", "Tratto ISO Punto __ . __ . __ . __ . __ . __ .", "     4", "    18",
         {"    12", "    -3", "     0", "    -3"}},
        {"ACAD_ISO11W100", "Due tratti ISO Punto __ __ . __ __ . __ __ . __", "     6", "    33",
         {"    12", "    -3", "    12", "    -3", "     0", "    -3"}},
        {"ACAD_ISO12W100", "Tratto ISO Due punti __ . . __ . . __ . . __ .", "     6", "    21",
         {"    12", "    -3", "     0", "    -3", "     0", "    -3"}},
    };
    for (const Tipo& t : tipi) {
        f.text(0, "LTYPE");
        f.text(2, t.nome);
        f.text(70, "     0");
        f.text(3, t.descrizione);
        f.text(72, "    65");
        f.text(73, t.elementi);
        f.text(40, t.lunghezza);
        for (const char* v : t.tratti) f.text(49, v);
    }
    f.text(0, "ENDTAB");
    f.text(0, "ENDSEC");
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
