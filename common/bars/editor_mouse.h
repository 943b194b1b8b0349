#pragma once
// Mouse and keyboard editing of a reinforcement editor as an explicit state machine over the bar
// tables, shared by the windows that edit bars along stretches (spans and cantilevers):
//
//   Fermo ──press──▶ Premuto ──move (left down, a selection)──▶ Trascina ──release──▶ Fermo
//
// What a drag moves is fixed at the press: the whole bar, the part beyond a fixed vertex (vertex
// mode, entered by a double click near a vertex of the selected bar and left by the next click), a
// whole block, a block's ends (vertex mode), or one label. The fixed vertex and the grabbed one
// are vertices of the selected item only (a label picked stands for its bar or block), and vertex
// mode holds only while the item pressed is the one whose vertex was fixed. A press or click on a
// vertex of the selected item keeps it selected, whatever else the picker finds there.
//
// What belongs to one window comes in a ContestoEditorMouse: where the pointer is kept, the
// stretches, the builder of a dropped bar, the label values, the deletion, and the stirrup blocks
// of a window that has them (a window without blocks passes none). A module gives its context by a
// function ContestoEditor(StatoArmature&, its editor record, its element record), found by
// argument-dependent lookup, so that EditorMouse m{a, e, t, picker} builds the machine of that
// module.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace platform {
class CheckBox;
class TextBox;
}  // namespace platform

namespace dunor {

enum class FaseMouse { Fermo, Premuto, Trascina };
enum class CosaTrascinata { Niente, Barra, Vertici, Blocco, VerticiBlocco, Etichetta };

// Codes of the keys the editor answers.
inline constexpr int kTastoSinistra = 37, kTastoSu = 38, kTastoDestra = 39, kTastoGiu = 40, kTastoCanc = 46;

inline constexpr std::string_view kFerriEsauriti = "Non è possibile inserire ulteriori ferri longitudinali";

struct ImpostazioniPuntatore {
    bool snap = false;      // chkSnap ticked
    double passo = 1;       // PassoSnap
    bool ortho = false;     // the status bar reads "ORTHO ON"
    double toll = 6;        // TollSelezione [cm, not scaled]
};

// The pointer settings of a window's controls, as every bar editor reads them before the machine
// moves: the snap while the snap box `chkSnap` is ticked; its step from the text of `txtSnap`
// ("1" without a box) through PassoSnapDaTesto, also kept in Mouse.PassoSnap, the box's text put
// right when that changed it; ORTHO while status panel 6 reads "ORTHO ON"; the tolerance
// Mouse.TollSelezione, 6 while it is not set.
ImpostazioniPuntatore ImpostazioniPuntatoreFinestra(const platform::CheckBox* chkSnap, platform::TextBox* txtSnap);

// What a drop of a kind that is not a bar gave: the word that opens its dialog, or a message.
struct EsitoRilascio {
    std::string comando;
    std::string messaggio;
};

struct ContestoEditorMouse {
    // The pointer in drawing units (Y upwards) and the stretch under it, as the module keeps them.
    double* XCursore = nullptr;
    double* YCursore = nullptr;
    int* CampataCorrente = nullptr;
    // Stretch i (0 the left cantilever … n + 1 the right one) starts at (*XA)[i] and is (*L)[i]
    // long (0 when missing).
    const std::vector<double>* XA = nullptr;
    const std::vector<double>* L = nullptr;
    // Whether a palette kind is a bar of this window.
    std::function<bool(std::string_view)> tipo_ferro;
    // Fills row NumFerri (already raised) with a bar of the kind at the pointer and selects it;
    // false when it made none.
    std::function<bool(const std::string&)> crea_ferro;
    // Brings bar (block) `riga` of kind `tipo` up to date after a change of its geometry.
    std::function<void(const std::string& tipo, int riga)> aggiorna;
    // Deletes the selection (EliminaSel); true when something went.
    std::function<bool()> elimina;
    // A kind that is not a bar dropped at the pointer (stirrup blocks); none in a window without.
    std::function<EsitoRilascio(const std::string&)> rilascia_blocchi;
    // Whether bar `riga` carries two piece labels (EtichettaFe1, EtichettaFe2: the wall's stem
    // bars split for starter bars) in place of its count label: a move of the bar carries the
    // pieces and leaves the count label, a picked piece label ("LabFer", DescrizioneFerro(0) "1"
    // or "2") moves alone. None in a window without such bars.
    std::function<bool(int riga)> pezzi;
    // The slope a side of block `riga` slides along when it is dragged with a fixed vertex: its
    // ordinates change by dx times it (the knee-beam stair's flight block); 0 or none: abscissae only.
    std::function<double(int riga)> pendenza_lato_blocco;
    // Blocks standing upright (the columns' elevation): a drag with a fixed vertex moves the
    // block's other end up or down only (vertices 2 and 4 when 1 or 3 is fixed, else 1 and 3),
    // by the pointer's own vertical travel, ORTHO not applied.
    bool blocchi_verticali = false;
};

class EditorMouse {
public:
    // `seleziona` runs the picker at the pointer: it sets TipoSelezione, FerroSel, StaffaSel.
    // `comando` runs "Long_Modifica" or "Staf_Modifica" after a double click away from any vertex,
    // and the word of the dialog of a dropped item.
    EditorMouse(StatoArmature& a, ContestoEditorMouse c, std::function<void()> seleziona,
                std::function<void(const std::string&)> comando = {});
    // The machine of the module whose records e and t are (its ContestoEditor).
    template <class Editor, class Elemento>
        requires(!std::is_same_v<std::remove_cvref_t<Editor>, ContestoEditorMouse>)
    EditorMouse(StatoArmature& a, Editor& e, const Elemento& t, std::function<void()> seleziona,
                std::function<void(const std::string&)> comando = {})
        : EditorMouse(a, ContestoEditor(a, e, t), std::move(seleziona), std::move(comando)) {}

    ImpostazioniPuntatore impostazioni;

    // The pointer over the picture at (x, y) in the picture's ordinates (−Y); left: the left
    // button is down.
    void mouse_move(double x, double y, bool left);
    // The first part of a move, alone: the pointer (snapped when asked) and the stretch under it,
    // for what the window draws before the move goes on. mouse_move does it too.
    void segui_puntatore(double x, double y);
    void mouse_down(bool left);
    void mouse_up(bool left);
    void click();
    void double_click_at();
    // A palette kind waiting for the first pointer move over the editor ("" none): the move builds
    // the bar at the pointer, or the stretch's stirrup blocks, and asks for its dialog through
    // `comando` ("Long_Modifica", or the arrangement's word for the new blocks); a full table is
    // told through `messaggio`. A drop refused (outside the element, a cantilever's hairpin away
    // from its cantilever, a full table) leaves the tables and the selection as they were. The
    // move consumes the kind whatever happens.
    std::string Tag;
    std::function<void(const std::string&)> messaggio;

    // A key: arrows nudge the selection by the snap step, Delete removes it. The edges are the
    // picture's [x_min, x_max] × [y_min, y_max] in drawing units (Y upwards). True when something
    // moved or was deleted.
    bool press_key(int codice, double x_min = -1e9, double x_max = 1e9, double y_min = -1e9, double y_max = 1e9);

    FaseMouse stato() const { return stato_; }
    CosaTrascinata trascinata() const { return cosa_; }
    // The fixed vertex (VerticePerno) of the item FerroSel / StaffaSel held at the double click.
    int VerticeFisso = 0;
    int VerticeAfferrato = 0;
    bool DopoDoppioClic = false;
    // Stretch and pointer at the last release over a stretch.
    int CampataPicArm6 = 0;
    double XCursoreRilascio = 0;
    // How many times the persistent picture would be redrawn (RidisegnaFerri).
    int ridisegni = 0;

private:
    // Vertex k of the selected bar (picked itself or by one of its labels) or corner k of the
    // selected block within the tolerance of the pointer, the last one in order; 0 when none.
    int VerticeVicino() const;
    // The picker at the pointer, the selection kept when the pointer is on one of its vertices.
    void Seleziona();
    void Premi();
    void CompletaPalette();
    void Trascina();
    bool Pezzi(int riga) const { return c_.pezzi && c_.pezzi(riga); }
    std::vector<double> xv_, yv_;
    double xe_ = 0, ye_ = 0, xp_ = 0, yp_ = 0, x0_ = 0, y0_ = 0;
    // The two piece labels of a split bar at the press, and the piece a picked label is (0 none).
    double xf1_ = 0, yf1_ = 0, xf2_ = 0, yf2_ = 0;
    int pezzo_ = 0;
    double xraw_ = 0;
    // The item whose vertex is fixed: a block or a bar, and its row.
    bool blocco_fisso_ = false;
    int riga_fissa_ = 0;
    StatoArmature& a_;
    ContestoEditorMouse c_;
    std::function<void()> seleziona_;
    std::function<void(const std::string&)> comando_;
    FaseMouse stato_ = FaseMouse::Fermo;
    CosaTrascinata cosa_ = CosaTrascinata::Niente;
};

}  // namespace dunor
