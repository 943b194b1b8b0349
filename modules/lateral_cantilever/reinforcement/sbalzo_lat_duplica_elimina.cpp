#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"

#include <algorithm>
#include <string>

#include "common/bars/barra_armature.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kMaxStrato = 16;       // bars of one joist layer
constexpr int kMinStrato = 2;
constexpr int kMaxStriscia = 3;      // records of the cantilever's strip
constexpr int kMinStriscia = 2;

std::string Tipo(const FerriLongTab& f, int i) { return rt::trim(f.TipoFerro(i).str()); }

// Row `a` takes row `da` whole but its position number and its marker.
void Sposta(FerriLongTab& f, int da, int a) {
    const int posizione = f.NumPosizione(a), indicatore = f.MostraIndicatore(a);
    f.CopiaRiga(da, a);
    f.NumPosizione(a) = posizione;
    f.MostraIndicatore(a) = indicatore;
}

void Abbassa(FerriLongTab& f, int i, double dy) {
    f.YEtichettaFi(i) -= dy;
    f.YEtichettaPos(i) -= dy;
    for (int k = 1; k <= std::min(f.NumVertici(i), f.VerticiMax()); ++k) f.YVertice(i, k) -= dy;
}

}  // namespace

ConteggiFerriSbalzoLat ConteggiFerriSbalzoLatDa(const StatoArmature& a) {
    ConteggiFerriSbalzoLat n;
    const int righe = std::min(a.NumFerri, a.Ferri.Capacita());
    int i = 1;
    for (; i <= righe && Tipo(a.Ferri, i) == "dir_sup"; ++i) ++n.NumFerriSupTrave;
    for (; i <= righe && Tipo(a.Ferri, i) == "dir_inf"; ++i) ++n.NumFerriInfTrave;
    n.NumFerriTravetto = std::max(0, righe - n.NumFerriSupTrave - n.NumFerriInfTrave);
    return n;
}

bool DuplicaSelSbalzoLat(StatoArmature& a, ConteggiFerriSbalzoLat& n) {
    if (SelezioneInUso(a) != "Long") return false;
    FerriLongTab& f = a.Ferri;
    const int sel = a.FerroSel;
    if (a.NumFerri + 1 > f.Capacita()) return false;
    const std::string tipo = Tipo(f, sel);
    const bool travetto = sel <= n.NumFerriSupTrave + n.NumFerriInfTrave;
    ConteggiFerriSbalzoLat dopo = n;
    if (tipo == "dir_inf") {
        if (n.NumFerriInfTrave >= kMaxStrato) return false;
        ++dopo.NumFerriInfTrave;
    } else if (tipo == "dir_sup") {
        if (n.NumFerriSupTrave >= kMaxStrato) return false;
        ++dopo.NumFerriSupTrave;
    }
    if (!travetto) {
        if (a.NumFerri >= n.NumFerriSupTrave + n.NumFerriInfTrave + kMaxStriscia) return false;
        ++dopo.NumFerriTravetto;
    }
    const int trave = dopo.NumFerriSupTrave + dopo.NumFerriInfTrave;
    for (int i = a.NumFerri + 1; i >= sel + 1; --i) {
        Sposta(f, i - 1, i);
        if (travetto && i <= trave) Abbassa(f, i, 25);
        if (!travetto && i > trave) Abbassa(f, i, 55);
    }
    ++a.NumFerri;
    f.NumPosizione(a.NumFerri) = a.NumFerri;
    a.FerroSel = 0;
    n = dopo;
    return true;
}

bool EliminaSelSbalzoLat(StatoArmature& a, ConteggiFerriSbalzoLat& n) {
    if (SelezioneInUso(a) != "Long") return false;
    FerriLongTab& f = a.Ferri;
    const int sel = a.FerroSel;
    const std::string tipo = Tipo(f, sel);
    ConteggiFerriSbalzoLat dopo = n;
    if (tipo == "dir_inf") {
        if (n.NumFerriInfTrave <= kMinStrato) return false;
        --dopo.NumFerriInfTrave;
    } else if (tipo == "dir_sup") {
        if (n.NumFerriSupTrave <= kMinStrato) return false;
        --dopo.NumFerriSupTrave;
    }
    if (sel > n.NumFerriSupTrave + n.NumFerriInfTrave) {
        if (a.NumFerri <= n.NumFerriSupTrave + n.NumFerriInfTrave + kMinStriscia) return false;
        --dopo.NumFerriTravetto;
    }
    for (int i = sel; i <= a.NumFerri - 1; ++i) Sposta(f, i + 1, i);
    a.NumFerri = std::max(0, a.NumFerri - 1);
    a.FerroSel = 0;
    n = dopo;
    return true;
}

}  // namespace dunor
