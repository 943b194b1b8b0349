#pragma once
// What the main window calls on the section-verification window beyond the calculation-window
// contract: the section window inherits it, and the main window's section menus look for it on
// the open window.
namespace dunor {

// The tabs of the coordinate dialog frmCoord ("Coordinate").
inline constexpr int kSchedaVertici = 0;
inline constexpr int kSchedaNocciolo = 1;
inline constexpr int kSchedaFerri = 2;

class ConServiziSezioni {
public:
    virtual ~ConServiziSezioni() = default;
    // Adapts the window's inputs, and the marks and enabling of the "Verifiche" items, to
    // TipoVerifica and the section's material.
    virtual void GestioneControlli() = 0;
    // Selects the tab of frmCoord before "ImmissioneCoord" shows it.
    virtual void SchedaCoordinate(int scheda) = 0;
    // Shows the standard-section dialog frmSezTipo ("Sezione Tipo") modally.
    virtual void MostraSezioniTipo() = 0;
    // Builds the section outline from Profilato (the catalogue has just filled it).
    virtual void GeneraProfilato() = 0;
    // Whether the last DXF import ("ImportaDXF") took an outline: the move to the origin that
    // the import menu sends after it is for an imported outline only.
    virtual bool ImportazioneRiuscita() const { return true; }
};

}  // namespace dunor
