#pragma once
// The fingerprint of the bar table: what a drawing or a report was made from is kept so, and an
// edit of the bars is seen by comparing.
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The bars and stirrup blocks in use as one text: two tables give the same text exactly when
// every member of every row in use is the same.
std::string ImprontaArmature(StatoArmature& armature);

class FinestraCalcolo;

// The bars of a window's editor as they were last laid out, loaded or saved: an edit since is
// work the project file does not keep, which the window asks about before it closes or drops it.
class ArmaturaRicordata {
public:
    void Ricorda(StatoArmature& a) { impronta_ = ImprontaArmature(a); }
    // No bars stand (a run refused or failed, a new project).
    void Dimentica() { impronta_.clear(); }
    bool Modificata(StatoArmature& a) const { return !impronta_.empty() && ImprontaArmature(a) != impronta_; }
    // "Salvare le modifiche all'armatura?" (ChiediSalvataggioArmatura) when the bars were edited,
    // with `salva` on Sì, which remembers them once written; nothing asked otherwise. True when
    // the window may go on.
    bool Chiedi(FinestraCalcolo& w, StatoArmature& a, const std::function<bool()>& salva);

private:
    std::string impronta_;
};

}  // namespace dunor
