#pragma once
// The columns' deletion and duplication of the selected bar group or stirrup block on the
// elevation (EliminaSel, DuplicaSel), over the tables and the elevation's frame. No window: the
// window redraws the view after a change and shows the message in the status bar.
#include <string>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/columns/drawings/pilastri_telaio.h"

namespace dunor {

// What a deletion or a duplication did: `cambiato` when the tables changed; `messaggio` what the
// status bar says (a refusal, or a storey left without its central stirrups), empty for nothing.
struct EsitoEditorPilastri {
    bool cambiato = false;
    std::string messaggio;
};

inline constexpr const char* kTabellaPienaPilastri = "Tabella armature piena: impossibile duplicare.";

// The block crossing storey i's mid-height (the last one when more do); 0 none, or i outside
// the stack.
int BloccoCentralePiano(const StatoArmature& a, const TelaioPilastri& t, int i);

// "Livello n senza staffe nella zona centrale." when storey n (in the stack) has no block across
// its mid-height, else empty.
std::string MessaggioStaffeCentrali(const StatoArmature& a, const TelaioPilastri& t, int n);

// EliminaSel: the selected group ("Long", FerroSel 1 … NumFerri) unless it is the only one whose
// first vertex stands at its height (a storey keeps at least one group), or the selected block
// ("Staf", StaffaSel 1 … NumStaffe), also a storey's last one: the following rows move down one
// slot, each slot keeping its own position number. The index goes to 0, the kind stays. A block
// deleted from a storey left with none across its mid-height gives MessaggioStaffeCentrali.
EsitoEditorPilastri EliminaSelPilastri(StatoArmature& a, const TelaioPilastri& t);

// DuplicaSel: the selected group or block copied into the slot after it with every abscissa
// (vertices, first label, position label) 150 cm to the right, the following rows moved up one
// slot with the slots' position numbers, the count one more and the index 0. A full table
// (100 groups, 50 blocks) changes nothing and gives kTabellaPienaPilastri.
EsitoEditorPilastri DuplicaSelPilastri(StatoArmature& a);

// What the elevation's mouse editor keeps of the columns: the pointer in drawing units (Y
// upwards), and the message of the last deletion for the status bar. The elevation has no
// stretches and takes no palette drop.
struct EditorPilastri {
    double XCursore = 0, YCursore = 0;
    int TrattoCorrente = 0;
    std::vector<double> XA, L;
    std::string Messaggio;
};

// The columns' context of the shared machine; the records must outlive it. A moved bar or
// block has its values brought up to date (AggiornaValoriPilastri); a block stretched from a
// fixed vertex moves its other end vertically; Delete runs EliminaSelPilastri, its message kept
// in e.Messaggio.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorPilastri& e, const TelaioPilastri& t);

}  // namespace dunor
