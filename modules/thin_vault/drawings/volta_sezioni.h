#pragma once
// The member sections of the vault's sheet: what each section draws of its bars.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/scheda_ferri.h"
#include "modules/thin_vault/analysis/volta_risultati.h"

namespace dunor {

// A bar text of the run ("10ø16") split into the texts of the section's lower and upper rows and
// of the side bars of each face, for the members whose bars the run gives as one count (the tie,
// the hangers, the columns). Four bars or fewer: two below and two above, no side bars; from five
// on, the rows and faces take the bars in turn, every two more bars one more upper bar or one more
// side bar on each face (8ø16: 3ø16 below, 3ø16 above, 1ø16 a face; 18: 6, 6 and 3 a face). A
// text without a count gives empty texts: nothing is drawn.
struct FerriSezioneVolta {
    std::string Inferiori, Superiori, Parete;  // Parete empty when no side bars
};
FerriSezioneVolta SuddividiFerri(const std::string& testo);

// The count of bars a row's text draws: the number in its first two characters, plus, when it
// holds a "+", the number in the two characters after it (3ø16+2ø14 counts 5).
int ContaFerriSezione(std::string_view testo);

// The outline's key of DisegnaSezione: the gable's three sections (stub on the right face, rising
// outwards), the ridge's three (stubs on both faces at the bottom, falling outwards), or a plain
// rectangle. The stubs slope by atan(2 f / y) at the springing and at the ridge's end, by
// atan(f / y) at the gable's middle and the ridge's quarter, and lie level at the crown and at
// the ridge's midspan.
enum class ChiaveSezioneVolta { ImpostaTimpano, MezzeriaTimpano, ChiaveTimpano, EstremoColmo, QuartoColmo, MezzeriaColmo, Rettangolo };
ChiaveSezioneVolta ChiaveSezioneVoltaDi(std::string_view chiave);  // "SezImpTimp" … "" (unknown: rectangle)
double PendenzaMensola(ChiaveSezioneVolta k, double f, double y);

// What the sections read besides their own dimensions and bars.
struct ContestoSezioniVolta {
    double Copriferro = 3;       // c [cm]
    double Spessore = 8;         // the shell's thickness t [cm]
    double Falda = 0, LuceY = 0; // f, y for the stubs' slopes (any one unit)
    double AltTitolo = 3, AltTesto = 2.5, AltQuote = 2;
};

// A section b × h [cm] at k drawing units per cm with its lower left corner at (X, Y): outline
// by key, stirrup with its hooks, the lower and upper rows, the side bars of each face, their
// leaders and labels, the size, the stirrup's label and its detail with the cut length.
void DisegnaSezione(double X, double Y, double b, double h, double k, const std::string& inferiori,
                    const std::string& superiori, const std::string& parete, const std::string& staffe,
                    std::string_view chiave, const ContestoSezioniVolta& c);

// The strip of the shell, 55 cm wide at 5 units to the cm, its top face at (X, Y): the layers,
// the mesh's cross bars and spacers, the main bar, the labels, the chain of the thickness and
// the cut lines. FiMinRipart: the mesh's bar diameter [mm].
void DisegnaSezioneMembrana(double X, double Y, const MembranaVolta& m, double spessore_m, int FiMinRipart,
                            const ContestoSezioniVolta& c);

// The row of the members' sections under the half elevation of origin (xa, ya) and the shell
// strip after it: the columns' left edges Xc (Xs the first), the rows' bottoms Yr1 … Yr3 (the
// gable's sections hang from a common top line over Yr1) and the strip's top face.
struct RigaSezioniVolta {
    double Xs = 0, Yr1 = 0, Yr2 = 0, Yr3 = 0;
    std::array<double, 3> Xc{};
    double XMembrana = 0, YMembrana = 0;
};

// One section of the row: its title, size [cm], bar and stirrup texts, outline key, and where it
// stands: column 0 … 2, row 1 … 3, and its bottom's height over its row's line.
struct SezioneRigaVolta {
    std::string Titolo;
    double b = 0, h = 0;
    std::string Inferiori, Superiori, Parete, Staffe;
    std::string Chiave;
    int Colonna = 0, Riga = 1;
    double Sopra = 0;
};
// The nine sections in drawing order, from the run.
std::vector<SezioneRigaVolta> SezioniRigaVolta(const RisultatiVolta& r);

// A section with its title, its lower left corner at (X, Y).
void DisegnaSezioneRigaVolta(const SezioneRigaVolta& s, double X, double Y, const ContestoSezioniVolta& c);

// The places of the row: the sheet's own (Xs = xa + 250, Yr1 = ya - 175 - 5 hi, Yr2 = Yr1 - 350,
// Yr3 = Yr2 - 5 he - 225, the columns 500 apart, the strip at Xs + 1350 on Yr1) wherever what each
// section and the strip draw, as measured, stands clear of the others; otherwise the columns move
// right and the rows down until every detail keeps `distacco` from its neighbours. The first
// column also starts `distacco` right of `x_minima` and the first row's highest stroke stays
// `distacco` under `y_massima` (the column and the members of the half elevation).
RigaSezioniVolta ImpaginaSezioniVolta(const RisultatiVolta& r, double xa, double ya, int FiMinRipart,
                                      const ContestoSezioniVolta& c, double x_minima, double y_massima,
                                      double distacco);

// What `disegna` draws through the shared primitives, measured on a scratch surface; nothing
// when it drew nothing.
std::optional<Riquadro> IngombroVolta(const std::function<void()>& disegna);

// The row and the strip drawn at the places of `g`.
void DisegnaSezioniVolta(const RisultatiVolta& r, const RigaSezioniVolta& g, int FiMinRipart,
                         const ContestoSezioniVolta& c);

}  // namespace dunor
