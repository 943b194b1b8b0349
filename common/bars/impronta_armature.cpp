#include "common/bars/impronta_armature.h"

#include <type_traits>

#include "common/finestra_calcolo.h"

namespace dunor {

namespace {

template <class T>
void aggiungi(std::string& s, const T& v) {
    if constexpr (std::is_arithmetic_v<T>) {
        s.append(reinterpret_cast<const char*>(&v), sizeof v);
    } else if constexpr (std::is_same_v<T, Booleano>) {
        s.push_back(v ? '1' : '0');
    } else if constexpr (std::is_same_v<T, std::string>) {
        s += v;
        s.push_back('\0');
    } else {
        s += v.str();
        s.push_back('\0');
    }
}

// Rows 1 … righe of every member (row 0 is scratch). The places of the bars in the section at the
// pointer are the section view's, written whenever it is drawn: no edit of a bar.
template <class Tabella>
void aggiungi_righe(std::string& s, Tabella& t, int righe) {
    t.per_ogni_membro([&](auto& a) {
        if constexpr (std::is_same_v<Tabella, FerriLongTab>) {
            const void* m = &a;
            if (m == &t.XSezioneFerro || m == &t.YSezioneFerro) return;
        }
        if constexpr (requires { a(0L, 0L); }) {
            for (long i = 1; i <= righe && i <= a.ubound(1); ++i)
                for (long j = a.lbound(2); j <= a.ubound(2); ++j) aggiungi(s, a(i, j));
        } else {
            for (long i = 1; i <= righe && i <= a.ubound(); ++i) aggiungi(s, a(i));
        }
        s.push_back('|');
    });
}

}  // namespace

std::string ImprontaArmature(StatoArmature& a) {
    std::string s = std::to_string(a.NumFerri) + ";" + std::to_string(a.NumStaffe) + ";";
    aggiungi_righe(s, a.Ferri, a.NumFerri);
    aggiungi_righe(s, a.Staffe, a.NumStaffe);
    return s;
}

bool ArmaturaRicordata::Chiedi(FinestraCalcolo& w, StatoArmature& a, const std::function<bool()>& salva) {
    if (!Modificata(a)) return true;
    return ChiediSalvataggioArmatura(w, [&] {
        if (!salva()) return false;
        Ricorda(a);
        return true;
    });
}

}  // namespace dunor
