#include "common/drawing/dxf.h"

#include <vector>

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/percorsi_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace dunor {
namespace {

DxfWriter& file() {
    auto& f = Disegno.FileDXF;
    if (!f || f->closed()) rt::raise(rt::kBadFileName, "no DXF file is open (PercorsoDXF \"" + Disegno.PercorsoDXF + "\")");
    return *f;
}

void testa(DxfWriter& f, const char* entita) {
    f.text(0, entita);
    f.text(8, "0");
    f.text(62, colore_dxf(Disegno.ColoreDXF));
}

std::string sostituisci_tutti(std::string s, std::string_view cosa, std::string_view con) {
    for (std::size_t p = s.find(cosa); p != std::string::npos; p = s.find(cosa, p + con.size())) s.replace(p, cosa.size(), con);
    return s;
}

std::string sostituisci_primo(std::string s, std::string_view cosa, std::string_view con) {
    if (const std::size_t p = s.find(cosa); p != std::string::npos) s.replace(p, cosa.size(), con);
    return s;
}

// Restores the pointer however the export ends (the drawing target is CambioBersaglio's).
struct FineEsportazione {
    ~FineEsportazione() { platform::Screen::SetMousePointer(platform::vbDefault); }
};

}  // namespace

std::string colore_dxf(const std::string& colore) {
    const std::string t = rt::trim(colore);
    bool intero = !t.empty();
    for (std::size_t i = 0; i < t.size() && intero; ++i)
        intero = (t[i] >= '0' && t[i] <= '9') || (i == 0 && t[i] == '-' && t.size() > 1);
    return intero ? colore : "   256";
}

std::string testo_dxf(const std::string& testo) {
    std::string s = rt::trim(testo);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    s = sostituisci_tutti(std::move(s), rt::kDiameterSign, "%%c");
    return sostituisci_primo(std::move(s), rt::kDegreeSign, "%%d");
}

void LineaDXF() {
    auto& d = Disegno;
    DxfWriter& f = file();
    if (d.TipoLineaDXF.empty()) d.TipoLineaDXF = "CONTINUOUS";
    const bool seconda = d.UsaCoordAss == 1;
    testa(f, "LINE");
    f.text(6, d.TipoLineaDXF);
    f.coordinate(10, seconda ? d.X1Ass : d.X1);
    f.coordinate(20, seconda ? d.Y1Ass : d.Y1);
    f.printed(30, 0);
    f.coordinate(11, seconda ? d.X2Ass : d.X2);
    f.coordinate(21, seconda ? d.Y2Ass : d.Y2);
    f.printed(31, 0);
}

void TestoDXF() {
    auto& d = Disegno;
    DxfWriter& f = file();
    testa(f, "TEXT");
    f.coordinate(10, d.XTesto);
    f.coordinate(20, d.YTesto);
    f.printed(30, 0);
    f.coordinate(40, d.AltezzaTesto);
    f.text(1, testo_dxf(d.TestoDis));
    f.coordinate(50, d.AngoloTesto);
}

namespace {

// The head, centre and radius of a CIRCLE or an ARC; the centre comes in view coordinates.
DxfWriter& cerchio(const char* entita, double x, double yv, double raggio) {
    DxfWriter& f = file();
    testa(f, entita);
    f.coordinate(10, x);
    f.coordinate(20, -yv);
    f.printed(30, 0);
    f.coordinate(40, raggio);
    return f;
}

}  // namespace

void ArcoDXF(double x, double yv, double raggio, double inizio, double fine) {
    if (Disegno.DisegnoSuSchermo) return;
    DxfWriter& f = cerchio("ARC", x, yv, raggio);
    f.coordinate(50, inizio);
    f.coordinate(51, fine);
}

void CerchioDXF(double x, double yv, double raggio) {
    if (Disegno.DisegnoSuSchermo) return;
    cerchio("CIRCLE", x, yv, raggio);
}

void CerchioPienoDXF() {
    auto& d = Disegno;
    if (d.DisegnoSuSchermo) return;
    DxfWriter& f = file();
    testa(f, "POLYLINE");
    f.text(66, "     1");
    f.coordinate(10, 0);
    f.coordinate(20, 0);
    f.printed(30, 0);
    f.text(70, "     1");
    f.coordinate(40, d.SpessorePolilinea);
    f.coordinate(41, d.SpessorePolilinea);
    for (const auto& [x, y] : {std::pair{d.XPolilinea1, d.YPolilinea1}, std::pair{d.XPolilinea2, d.YPolilinea2}}) {
        f.text(0, "VERTEX");
        f.text(8, "0");
        f.coordinate(10, x);
        f.coordinate(20, y);
        f.printed(30, 0);
        f.printed(42, 1);
    }
    f.text(0, "SEQEND");
    f.text(8, "0");
}

std::string PercorsoFileDXF(const std::string& PercorsoLavori, const std::string& NomeFileBase) {
    const std::string& base = NomeFileBase;
    bool valido = !base.empty() && base.find_first_of("/\\") == std::string::npos && base != "." && base != "..";
    for (const unsigned char c : base) valido = valido && c >= 32 && c != 127;
    if (!valido) return "";
    return join_program_path(join_program_path(PercorsoLavori, "Doc"), base + ".dxf");
}

bool NomeFileDXF() {
    auto& d = Disegno;
    d.NumRecDis = 1;
    const std::string percorso = PercorsoFileDXF(percorso_lavori(), nome_file_base());
    bool valido = !percorso.empty();
    if (valido) {
        d.PercorsoDXF = percorso;
        std::error_code ec;
        valido = std::filesystem::is_directory(rt::map_path(join_program_path(percorso_lavori(), "Doc")), ec);
    }
    if (!valido) {
        platform::MsgBox("Percorso del file non valido.\r\nDigitare un percorso valido.", platform::vbExclamation);
        return false;
    }
    return true;
}

void IntestazioneTipiLineaDXF(DxfWriter& f) {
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
    // Name, description, number of elements, pattern length, the dashes (+) and gaps (−).
    struct Tipo {
        const char* nome;
        const char* descrizione;
        const char* elementi;
        const char* lunghezza;
        std::vector<const char*> tratti;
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
        for (const char* x : t.tratti) f.text(49, x);
    }
    f.text(0, "ENDTAB");
    f.text(0, "ENDSEC");
}

void ApriFileDXF() { ApriFileDXF(false); }

void ApriFileDXF(bool tipi_linea) {
    auto& d = Disegno;
    d.FileDXF.reset();
    d.FileDXF = std::make_unique<DxfWriter>(rt::map_path(d.PercorsoDXF));
    if (tipi_linea) IntestazioneTipiLineaDXF(*d.FileDXF);
    d.FileDXF->text(0, "SECTION");
    d.FileDXF->text(2, "ENTITIES");
}

void ChiudiFileDXF() {
    DxfWriter& f = file();
    f.text(0, "ENDSEC");
    f.text(0, "EOF");
    f.close();
}

bool CreaFileDXF(FinestraDisegno& finestra, const std::function<void(const std::string&)>& barra_stato,
                 bool tipi_linea) {
    auto& d = Disegno;
    const auto stato = [&](const std::string& s) {
        if (barra_stato) barra_stato(s);
    };
    if (!NomeFileDXF()) return false;

    const std::string in_corso = "Creazione del file " + rt::shown_path(d.PercorsoDXF) + " in corso...";
    std::string errore;
    {
        // A drawing that fails with an error of its own reaches the caller: the status bar must
        // not go on saying that the file is being made.
        struct PulisciStato {
            const decltype(stato)& scrivi;
            bool finita = false;
            ~PulisciStato() {
                if (finita) return;
                try {
                    scrivi("");
                } catch (...) {  // the drawing's own error is the one to report
                }
            }
        } pulisci{stato};
        const CambioBersaglio cambio;
        FineEsportazione fine;
        d.EsportazioneDXF = true;
        platform::Screen::SetMousePointer(platform::vbHourglass);
        stato(in_corso);
        try {
            ApriFileDXF(tipi_linea);
            d.DisegnoSuSchermo = false;
            finestra.Esegui_Dis_e_Dxf();
            ChiudiFileDXF();
        } catch (const rt::Error& e) {
            errore = std::string(e.description());
        }
        pulisci.finita = true;
    }
    // The pass drew on the picture too: the user's view comes back before the message stands
    // over it.
    zoom::VistaConservata::RipristinaAperta();
    if (!errore.empty()) {
        stato("");
        platform::MsgBox("Impossibile creare il file:\r\n\r\n     " + rt::shown_path(d.PercorsoDXF) + "\r\n\r\n" + errore + ".",
                         platform::vbCritical, "Creazione DXF");
        return false;
    }
    stato(in_corso + " Fatto.");
    stato("");
    platform::MsgBox("Creazione del file completata.\r\n\r\n     " + rt::shown_path(d.PercorsoDXF), platform::vbInformation, "Creazione DXF");
    return true;
}

}  // namespace dunor
