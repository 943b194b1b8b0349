#pragma once
// The numbered tables both reports of the frame share, as cells for the table writer: each cell
// a group and its lead (the blanks the writer puts before it). Headings and units in Verdana
// 8.5 point, values in the report's Verdana; a value's lead makes every text of its column end
// at the same place: P − ((L + a) mod m) for a text of L characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/plane_frame/analysis/telaio_computo.h"
#include "modules/plane_frame/report/telaio_contesto.h"

namespace dunor {

// The lead of a value of `lunghezza` characters in a column of counts (a, m, P).
int SpaziValoreTelaio(int lunghezza, int a, int m, int P);
// A heading or unit cell, and a value cell with its column's counts.
std::string IntestazioneCellaTelaio(std::string_view testo, int spazi);
std::string ValoreCellaTelaio(const std::string& testo, int a, int m, int P);

// A column's heading and unit with their leads.
struct TestaColonnaTelaio {
    std::string titolo;
    int st;
    std::string unita;
    int su;
};
// A value cell's text and its column's counts (a, m, P).
struct CellaValoreTelaio {
    std::string testo;
    int a, m, P;
};
// A table of one column a heading: the two head rows and the band of row 3, then `gruppi` groups
// of `per_gruppo` rows, a band between two groups. `riga(g, k)` gives the value cells of the k-th
// row of group g (both from 1), one a column from the first.
using RigaTelaio = std::function<std::vector<CellaValoreTelaio>(int g, int k)>;
TableCells TabellaGruppiTelaio(const std::vector<TestaColonnaTelaio>& teste, int gruppi, int per_gruppo,
                               const RigaTelaio& riga);

// A column line's name as the tables write it ("0": a number without decimals), and a beam's:
// its left line's name, "-", its right line's.
std::string NomeRittoTabella(const std::vector<std::string>& nomi, int n);
std::string NomeTraveTabella(const std::vector<std::string>& nomi, int b);

// " - Altezza dei piani": storey and height, a row per storey.
inline constexpr std::string_view kLarghezzeAltezzaPiani = "4920;5000";
TableCells TabellaAltezzaPiani(const GeometriaTelaioCm& g);

// " - Luci e sezioni delle travi": beam, storey, span, width, depth, inertia [m⁴], bay by bay and
// storey by storey within, a blank band between two bays.
inline constexpr std::string_view kLarghezzeLuciSezioni = "1670;1650;1650;1650;1650;1650";
TableCells TabellaLuciSezioniTravi(const GeometriaTelaioCm& g, const std::vector<std::string>& nomi,
                                   const TabellaCalcolo& InerziaTrave);

// The units and the force factor of a report: "[kg" or "[daN", "[t" or "[kN", 1 or 10.
struct UnitaTabelleTelaio {
    std::string UMForza = "[kg", UMForzaTon = "[t";
    double FattoreForze = 1;
};

// " - Geometria dei pilastri e peso proprio": line, storey, width, depth, inertia [m⁴], the
// characteristic and the factored self weight, line by line, a band between two lines.
inline constexpr std::string_view kLarghezzeGeometriaPilastri = "1400;1400;1400;1400;1520;1400;1400";
TableCells TabellaGeometriaPilastri(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                    const UnitaTabelleTelaio& k);

// " - Caratteristiche di sollecitazione nelle travi" and "… nei pilastri": end moments and shears
// (and the columns' axial force) times the force factor.
inline constexpr std::string_view kLarghezzeSollecitazioni = "1670;1650;1650;1650;1650;1650";
TableCells TabellaSollecitazioniTravi(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                      const UnitaTabelleTelaio& k);
TableCells TabellaSollecitazioniPilastri(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                         const UnitaTabelleTelaio& k);

// Storey j's " - Armatura in campata (con ferri dritti)" and " - Armatura sugli appoggi".
inline constexpr std::string_view kLarghezzeArmaturaCampata = "1340;1550;1550;1550;1550;1190;1190";
inline constexpr std::string_view kLarghezzeArmaturaAppoggi = "4920;5000";
TableCells TabellaArmaturaCampate(const RisultatiTelaio& r, int j);
TableCells TabellaArmaturaAppoggi(const RisultatiTelaio& r, int j);

// " - Armatura nei pilastri": storey by storey from the top, line by line, a band between two
// storeys; the axial force in kg (or daN), compression negative.
inline constexpr std::string_view kLarghezzeArmaturaPilastri = "1410;1410;1420;1420;1420;1420;1420";
TableCells TabellaArmaturaPilastri(const RisultatiTelaio& r, const UnitaTabelleTelaio& k);

// The allowable-stress report's own column table: line, storey, width, depth, inertia, the self
// weight of the run.
inline constexpr std::string_view kLarghezzeGeometriaPilastriTA = "1650;1650;1650;1650;1670;1650";
TableCells TabellaGeometriaPilastriTA(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                      const UnitaTabelleTelaio& k);

// The storeys' displacements [mm], a row per storey.
inline constexpr std::string_view kLarghezzeSpostamenti = "4920;5000";
TableCells TabellaSpostamentiTelaio(const RisultatiTelaio& r);

// A table as a report wrote it: its caption and its cells (for the tests and the read-back).
struct TabellaScrittaTelaio {
    std::string Didascalia;
    TableCells Celle{1, 1};
};

// The writer both reports of the frame share: the report's units and the table counter, the
// numbered caption of every table and the six table procedures with their headings, the data
// lines at the base tab and the places of the design's position texts.
class ScrittoreTelaio : public relazione::ScrittoreRelazione {
public:
    ScrittoreTelaio(platform::RichTextBox& box, const ContestoRelazioneTelaio& c, const char* tag);

    const ContestoRelazioneTelaio& c;
    const RisultatiTelaio& r;
    std::vector<std::string> Nomi;
    UnitaTabelleTelaio UnitaTabelle;
    // The base tab of the data lines, in the box's units (40 to the centimetre).
    int TabulazioneBase = 550;
    int NumTabella = 0;
    std::vector<TabellaScrittaTelaio> Tabelle;

    // "Tab. n" and the caption, centred and italic, the table, left alignment, `dopo` line breaks.
    void tabella(const std::string& didascalia, const TableCells& T, std::string_view larghezze, int dopo = 1);
    // A bold heading and its line breaks.
    void titolo(const std::string& s, int dopo);
    // A data line: the label, a tab at TabulazioneBase + scostamento, the unit label and the value.
    // `chiudi` false leaves a failed check's marking on for the next line.
    void linea(int scostamento, const std::string& etichetta, const std::string& unita, const std::string& valore,
               int dopo = 1, bool chiudi = true);
    // The same with a subscript: `prima` sub `pedice` `dopo` as the label.
    void linea_pedice(int scostamento, const std::string& prima, const std::string& pedice, const std::string& dopo,
                      const std::string& unita, const std::string& valore, int righe = 1, bool chiudi = true);
    // With a Greek letter and a subscript: `prima` sym `lettera` sub `pedice` ")".
    void linea_simbolo(int scostamento, const std::string& prima, const std::string& lettera, const std::string& pedice,
                       const std::string& unita, const std::string& valore, int righe = 1, bool chiudi = true);

    // One step of the report: the first that fails is logged under the writer's tag with its
    // number and ends the report (the steps after it are not written, nothing is saved).
    void passo(int n, const std::function<void()>& f);
    std::string Motivo;  // why the report stopped; empty while it goes on
    // The signature and the save; a report that stopped or could not be saved says
    // "Relazione non salvata: " and why, and leaves no earlier file of the project behind.
    EsitoRelazione concludi();

    void TabelleGeometriaTelaio();
    void TabellaGeometriaPilastri();
    void TabellaSollecitazioniTravi();
    void TabellaSollecitazioniPilastri();
    void TabelleArmaturaTravi();
    void TabellaArmaturaPilastri();

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
    const char* tag_;
};

// What a report of a run that is not a good one of its method says: nothing written, the earlier
// report of the project removed.
EsitoRelazione RelazioneSenzaCalcolo(platform::RichTextBox& box, const ContestoRelazioneTelaio& c, const std::string& motivo);

// The places of the design's position texts: "b,s" gives "(piano s, trave b-b+1)", "k,s-b"
// gives "(piano s, appog.k)". A text without its comma gives "".
std::string LuogoTraveTelaio(const std::string& posizione);
std::string LuogoAppoggioTelaio(const std::string& posizione);
// The two numbers of a position text: before the comma and after it (up to a "-"), and the
// number after the "-" (0 without one).
struct PosizioneTelaio {
    int Primo = 0, Piano = 0, Campata = 0;
    bool Valida = false;
};
PosizioneTelaio LeggiPosizioneTelaio(const std::string& posizione);

}  // namespace dunor
