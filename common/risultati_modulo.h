#pragma once
// What belongs to the open module's last good run: the result commands of the main window, the
// views a window has, and its report (the program's FileRelazione, the window's report box and
// the caption that names it). Opening a module, "Nuovo", "Apri", a new run and a failed one
// leave none of it looking current: a module never shows, prints or renames a report that is
// not its own.
namespace dunor {

class FinestraCalcolo;

// The result views of a window (toolbar buttons 28 … 31 and their "&Vista" items).
struct VisteFinestra {
    bool Diagrammi = true, Armatura = true, Relazione = true, Esecutivi = true;
};

// A window that lacks some of the result views says which it has: the commands of the others
// stay greyed after its run, and no caller asks it for controls it does not have.
class ConVisteRisultati {
public:
    virtual ~ConVisteRisultati() = default;
    virtual VisteFinestra VisteDisponibili() const = 0;
};

// The views of `w`: those it says (ConVisteRisultati), else every one.
VisteFinestra VisteDisponibili(const FinestraCalcolo& w);

// The report dropped: the program's FileRelazione emptied, the open window's report box emptied
// (and not taken for an edit to save), and a main-window caption naming the report put back to
// "Dunor". The report's file stays in "\Doc" as it was written.
void ScartaRelazione();
// The start of a run of the open module, once the window's own questions are answered: the
// result commands disabled and the report dropped, so that a run that fails leaves nothing of
// the one before looking current. A good run enables its commands again (AttivaMenuRisultati).
void InizioCalcolo();

}  // namespace dunor
