#pragma once
// What a calculation window calls on the main window besides its controls (which it finds by
// name on Modulo.FinestraPrincipale: the left panel, Picture2, Picture3, the status bar, the
// toolbar BarraStrum, the menus and the popup menus).
namespace dunor {

class ServiziPrincipale {
public:
    virtual ~ServiziPrincipale() = default;
    // Hides and disables the left panel's options (the steel-elements window closing itself).
    virtual void DisattivaControlli() = 0;
};

// The main window's services; nullptr while there is no main window.
ServiziPrincipale* Principale();

}  // namespace dunor
