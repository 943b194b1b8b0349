#pragma once
// The grid search of the global-stability check: for each condition every centre of the primary
// grid (and of the secondary grid around its best node) tries circles of growing radius.
#include <functional>
#include <string>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "modules/retaining_wall/analysis/pendio_strisce.h"

namespace dunor {

// What the search reports while it runs.
struct EventoPendio {
    enum class Tipo { Condizione, Nodo, Cerchio };
    Tipo Evento = Tipo::Nodo;
    int Condizione = 0;       // 0 static, 1 Kv(+), 2 Kv(−)
    int IndiceCondizione = 1; // 1..NumCondizioni, in the order run
    int NumCondizioni = 1;
    int Griglia = 1;
    int Nodo = 0;             // 1..NumNodi over both grids
    int NumNodi = 0;
    double Xc = 0, Yc = 0, Raggio = 0;
    const CerchioPendio* Cerchio = nullptr;  // for a circle: its slices, after Bishop's passes
    int Superficie = 0;                      // the circle's number at its centre
    bool FsValido = false;                   // the circle has a factor
    double Fs = 0;
    const GrigliaPendio* GrigliaCorrente = nullptr;  // for a node: the grid being searched
};

// Receives each condition, node and circle; returns false to stop the run.
using RichiamoPendio = std::function<bool(const EventoPendio&)>;

struct EsitoPendio {
    enum class Stato { Completata, Interrotta, Errore };
    Stato Esito = Stato::Completata;
    std::string Messaggio;  // for an error
    int CondizioneInterrotta = -1;
};

// The check's input from the wall's record (its derived batters as the last calculation left
// them); the partial factors from the static table, set A2+M2 and the global-stability check.
DatiPendio DatiPendioDa(const DatiMuro& m);

// The count of rises of the radius search at one centre: a factor above the previous one is a
// rise, an equal or smaller one resets the count; the second rise in a row ends the centre.
class SalitePendio {
public:
    // True when the search at the centre ends with this factor.
    bool Aggiungi(double fs) {
        salite_ = fs > precedente_ ? salite_ + 1 : 0;
        precedente_ = fs;
        return salite_ >= 2;
    }

private:
    double precedente_ = 999;  // the first circle clears the count
    int salite_ = 0;
};

// One condition: fills c (cleared first). Stops when the callback returns false.
EsitoPendio StabPendio(const DatiPendio& d, int condizione, CondizionePendio& c,
                       const RichiamoPendio& richiamo = {}, int indice = 1, int numCondizioni = 1);

// The conditions of a run in their order: 0 alone, or 2, 1, 0 with the seismic analysis.
std::vector<int> CondizioniDaAnalizzare(const DatiPendio& d);

// A whole run. The entries of the conditions it analyses are cleared at its start; a run
// that completes sets PendioVerificato, a stopped or failed one leaves it as it was.
// dopoCondizione, when given, is called after each condition that ran (completed or stopped).
EsitoPendio VerificaPendio(const DatiPendio& d, RisultatiPendio& r, const RichiamoPendio& richiamo = {},
                           const std::function<void(int condizione, bool completata)>& dopoCondizione = {});

inline constexpr const char* kMsgAmpiezzaStrisce = "L'ampiezza delle strisce deve essere almeno di 1 cm.";
inline constexpr const char* kMsgNessunaSuperficie =
    "Nessuna superficie di scorrimento valida: spostare la griglia dei centri.";

}  // namespace dunor
