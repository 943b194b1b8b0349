#pragma once
// The steel-profile catalogue of the "S&ezioni" menus: one table per leaf menu, read at start-up
// from the program folder's "profili\" (one CSV per menu, in menu order: item, caption and the
// family's dimensions in cm, h, b, tw, tf and r for the I and H families; one row per deck for
// the profiled sheets), and the handler every leaf runs. A handler fills Profilato from a
// cleared record, so nothing of the profile chosen before survives in it, and writes
// TipoSezione and ChiaveProfilo:
//
//     ChiaveProfilo  "07-MNU_Profili_HEB"   item number (two digits at least), key word
//     TipoSezione    "Profilato HEB 220 - UNI 5397"   prefix, caption, suffix
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

}  // namespace dunor
#include "common/records/profilo_acciaio.h"
namespace dunor {

enum class FormaProfilo {
    Laminato,  // parallel flanges with root fillets
    IPN,       // flanges tapered at 14 %, toe radius in the table's last column
    Saldato,   // welded: the last column is the weld leg, taken as a fillet radius
    HSD,               // welded, flanges of their own widths and thicknesses: h, bs, ts, bi, ti, tw
    Canale,            // U and UPN: flanges sloping at 8 %: h, b, t, tw, r2, e
    UAP,               // parallel-flange channel: h, b, t, tw, r1
    AngolareUguale,    // legs and thickness from the caption "L 20 x 3": r1, r2, e
    AngolareDisuguale, // "L 20 x 30 x 4", short leg first: r1, r2, ey, ex
    TTondi,            // rounded tee: h (= B), t, r2, r3, e
    TVivi,             // sharp tee: b, t, e
    Rotaia,            // crane rail: the record's columns, then its outline's
    TuboCircolare,     // diameter from the caption "D 17,2": t
    TuboQuadro,        // a, t
    TuboRettangolare,  // h, b, t
    Lamiera,           // profiled sheet: one row of lamiere.csv, an item per thickness
};

// One leaf menu of the catalogue and the settings of its handler.
struct FamigliaProfili {
    std::string_view Menu;          // the leaf array: "MNU_Profili_HEAnon"
    std::string_view ParolaChiave;  // what follows "-MNU_Profili_" in the key: "HEAnon"
    std::string_view Nome;          // Nome of the record: "HEA"
    std::string_view Prefisso;      // "Profilato " (UB, UC, W: "Profilato H")
    std::string_view Suffisso;      // " - UNI 5397" or empty
    std::string_view File;          // "heanon.csv"
    FormaProfilo Forma;
    bool Rilettura;                 // the section window rebuilds it from a stored key
    int Voci;                       // the items its menu holds
    std::string_view Colonne;       // the table's columns after "voce,didascalia,"; empty: the
                                    // five of the I and H tables, whatever their names
};

// The families of every leaf menu, in the order of their menus.
const std::vector<FamigliaProfili>& FamiglieProfili();
const FamigliaProfili* FamigliaDaParola(std::string_view parola_chiave);

// One row of a table [cm]. Raggio: the root radius, for IPN the toe radius, for the welded
// families the weld leg.
struct RigaProfilo {
    std::string Didascalia;
    float Altezza = 0, Base = 0, SpessoreAnima = 0, SpessoreAla = 0, Raggio = 0;
    std::string Nome;           // a table with a "nome" column (the rails, the sheets)
    std::vector<float> Valori;  // every number of the row, in column order
};

struct TabellaProfili {
    std::vector<RigaProfilo> Righe;  // item i is Righe[i - 1]
    std::string Errore;              // empty when the file was read whole
    bool valida() const { return Errore.empty() && !Righe.empty(); }
};

// Reads one table. A missing file, columns other than `colonne` (when given), a short row, a
// non-number, a dimension not above zero, an item out of order or a count other than `voci`
// leave no rows and say why in Errore.
TabellaProfili LeggiTabellaProfili(const std::string& percorso, int voci, std::string_view colonne = {});

// The profiled sheets' table: one row per deck, with its constants, its thicknesses and their
// captions; the result holds one table per deck, its rows the thicknesses, each row's Valori
// the deck's kCostantiLamiera constants followed by the thickness s.
inline constexpr int kCostantiLamiera = 21;
std::vector<TabellaProfili> LeggiTabelleLamiere(const std::string& percorso, const std::vector<int>& voci);

// The tables read at start-up, one per family of FamiglieProfili(), in the same order.
struct CatalogoCaricato {
    std::vector<TabellaProfili> Tabelle;
    const TabellaProfili* tabella(const FamigliaProfili& f) const;
};
extern CatalogoCaricato CatalogoProfili;

// Reads every table from `cartella` (the program folder's "profili" folder) into
// CatalogoProfili; each table that cannot be read writes one log line naming its file.
void CaricaCatalogoProfili(const std::string& cartella);

// Section constants of a doubly symmetric I [cm², cm³, cm⁴, cm⁶].
struct CostantiProfilo {
    double Area = 0, ModuloPlasticoY = 0, ModuloPlasticoZ = 0, CostanteTorsione = 0,
           CostanteIngobbamento = 0;
};
// Parallel flanges with root fillets (or weld legs) r.
CostantiProfilo CostantiProfiloI(double h, double b, double tw, double tf, double r);
// Diameter of the largest circle inscribed at a web-flange junction.
double DiametroInscritto(double tw, double tf, double r);
// Flanges tapered at the slope s, tf at a quarter of the width, root radius r1 = tw and toe
// radius r2.
CostantiProfilo CostantiIPN(double h, double b, double tw, double tf, double r2, double s);

// The legs and thickness an angle's caption gives [cm]: "L 20 x 3" (h = b = 2, t = 0.3), or
// "L 20 x 30 x 4" with the short leg b first (b = 2, h = 3, t = 0.4). Empty when the caption is
// not of that form or the legs are not above twice the thickness.
struct LatiAngolare {
    float Altezza = 0, Base = 0, Spessore = 0;
};
std::optional<LatiAngolare> LatiDaDidascalia(std::string_view didascalia, bool disuguale);
// The outside diameter a tube's caption gives [cm]: "D 17,2" → 1.72.
std::optional<float> DiametroDaDidascalia(std::string_view didascalia);
// A caption the family's handler can read its dimensions from (angles and tubes), and a tube's
// or box's wall less than half its width; other rows pass.
bool DidascaliaLeggibile(const FamigliaProfili& f, const RigaProfilo& riga);

// The handler of a leaf: fills Profilato, TipoSezione and ChiaveProfilo for item `indice` of the
// family's table. False, and nothing changed, when the table has no such item.
bool ScegliProfilo(const FamigliaProfili& f, const TabellaProfili& t, int indice);
// The record the handler writes for a row (Profilato before the texts).
ProfiloAcciaio ProfiloDaRiga(const FamigliaProfili& f, const RigaProfilo& riga);
// "07-MNU_Profili_HEB".
std::string ChiaveVoce(const FamigliaProfili& f, int indice);
// TipoSezione of a row: prefix, caption and suffix; the hollow sections add " t=" and the wall
// in mm, the sheets are "Lamiera Grecata Tipo " with the deck's name and thickness.
std::string TestoProfilo(const FamigliaProfili& f, const RigaProfilo& riga);

// A menu click: the handler with the loaded table, then the status bar and the section window's
// outline (GeneraProfilato on the open section window).
void EseguiProfilo(const FamigliaProfili& f, int indice);

enum class EsitoChiave {
    Ricostruito,    // the handler ran
    NonRiletto,     // a family the load does not replay: the profile read from the file stays
    NonPresente,    // no such family or item: message shown, the profile from the file stays
};
// The replay of a stored key when the section window loads: the number up to the first "-",
// the key word after "-MNU_Profili_".
EsitoChiave EseguiVoceProfilo(const std::string& chiave);
std::string MessaggioProfiloNonPresente(const std::string& chiave);

}  // namespace dunor
