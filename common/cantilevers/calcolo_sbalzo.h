#pragma once
// Whether the results of a cantilever window's last run still stand for its input. A run lays
// out the bars, the drawings and the report from the input it read; any change of the input
// after it leaves them standing for that earlier input, so they stop being current until the
// next run: nothing re-lays the bars from the new input behind the design's back, and the
// re-check, the report and the drawings refuse until the user runs the calculation again.
namespace dunor {

inline constexpr const char* kRisultatiSuperatiSbalzo =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";

class StatoCalcoloSbalzo {
public:
    // A run laid its results out.
    void Eseguito() {
        eseguito_ = true;
        superato_ = false;
    }
    // An input changed (a box, a switch, the options behind the loads).
    void InputCambiato() {
        if (eseguito_) superato_ = true;
    }
    // No results: a new project, another one read, a run that stopped.
    void Scarta() { eseguito_ = superato_ = false; }

    // CalcoloEseguito: a run has laid its results out in this window.
    bool CalcoloEseguito() const { return eseguito_; }
    // The input changed since that run.
    bool Superato() const { return superato_; }
    bool Corrente() const { return eseguito_ && !superato_; }

private:
    bool eseguito_ = false;
    bool superato_ = false;
};

}  // namespace dunor
