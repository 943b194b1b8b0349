#pragma once
// The columns' edits of the selected bar group or stirrup block, the words of the reinforcement
// toolbar and of the editor's popup menus, over the tables (Armature) and the run's storeys:
// diameters, counts, spacings, the alignments to the cover and to the storey's foot, deletion
// and duplication, and a storey's new section. Plain functions: no window, no drawing; the
// window redraws as the outcome says.
#include <string>
#include <string_view>

#include "common/bars/barra_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_telaio.h"

namespace dunor {

// The largest diameter a word may reach [mm].
inline constexpr int kFiMaxPilastri = 30;
// The most bars a storey's section holds.
inline constexpr int kMaxFerriSezionePilastri = 100;
// The largest side a storey's section may take [cm].
inline constexpr double kLatoMaxPilastri = 300;

// What the words read: the run's storeys (sections, feet), the elevation's frame, the cover and
// the module's least diameters and spacing.
struct ContestoFerriPilastri {
    const StatoPilastrata& s;
    const TelaioPilastri& t;
    double Copriferro = 0;
    int FiMinPrinc = 12;
    int FiMinStaf = 6;
    double PassoMinStaf = 0;
};

// What the window does after a word: the bar's or block's refresh (its values, the view, the
// sections too for a block) or the view alone; `messaggio` tells why a word was refused.
enum class RinfrescoPilastri { Nessuno, Ferro, Blocco, Vista };
struct EsitoFerriPilastri {
    bool cambiato = false;
    RinfrescoPilastri rinfresco = RinfrescoPilastri::Nessuno;
    std::string messaggio;
};

// The words ComandoFerriPilastri answers: "Long_…" and "Staf_…" of the toolbar and the popups.
bool ParolaFerriPilastri(std::string_view parola);

// Runs a bar word on the selected group ("Long", FerroSel in use) or a block word on the
// selected block ("Staf", StaffaSel in use); a word for the other kind, or without a selection,
// changes nothing and says so. Diameters stay within FiMinPrinc (FiMinStaf) … 30; the block
// diameter words set every block of the storey; the spacing stays at or above PassoMinStaf (and
// above 0); a group keeps at least 2 bars (4 as its storey's only group); a group grows only
// while its storey's section keeps a clear gap of max(ø, 2 cm) between the bars of a row and
// at most 100 bars. "Long_Elimina" then gives every storey left with one group at least 4 bars
// in it. "Long_Modifica", "Staf_Modifica" and any other word change nothing.
EsitoFerriPilastri ComandoFerriPilastri(StatoArmature& a, const ContestoFerriPilastri& c, std::string_view parola);

// The block j aligned to its storey's cover (x: the stirrup's legs at the cover from the faces,
// labels moved with it) and its stirrup's cut length by its legs (2: 2h + 2b + 2 hooks; 4: the
// longer side counted 4/3; other counts keep it). False, nothing changed, for a block in no storey.
bool AllineaCopriferroBlocco(StatoArmature& a, const ContestoFerriPilastri& c, int j);

// Storey n's section from the section dialog: taken only when base and height each exceed
// 2 × cover + 2 × the bars' offset and are at most 300 cm (else kSezioneNonValidaPilastri and
// nothing changes); then every block of the storey has its position label at its first corner
// plus the new base and is aligned to the cover, with `t` rebuilt for the fixed line `filo`.
// The last block aligned stays selected. The bars are not moved.
inline constexpr const char* kSezioneNonValidaPilastri = "Dimensioni della sezione non valide.";
EsitoFerriPilastri ModificaSezionePilastri(StatoArmature& a, StatoPilastrata& s, TelaioPilastri& t, int filo,
                                           double copriferro, int n, double base, double altezza);

// The storey of a sections' selection "Sez12" (12); 0 for another selection.
int PianoSelezioneSezione(std::string_view TipoSelezione);

// What button `indice` of the columns' reinforcement toolbar does with the selection: 8, 9,
// 12 … 19 the words of the bar or the block, 10 "Long_CentraAppog" for a bar, 21 the deletion
// and 26 the copy of either kind, 1 and 2 the file, 28 the checks again; 3, 5, 6 and 22 … 24
// nothing.
EffettoPulsante EffettoPulsanteBarraPilastri(int indice, std::string_view TipoSelezione);

}  // namespace dunor
