#include "modules/steel_elements/analysis/elem_acc_profili.h"

#include "common/steel/gradi_acciaio.h"
#include "runtime/text.h"

namespace dunor {

ListeProfiliNodo RiempiListeProfili(const TabellaProfiliAcciaio& t, const std::array<std::string, kNumProfiliNodo>& nomi) {
    ListeProfiliNodo l;
    const auto aggiungi = [&](std::vector<std::string>& lista, int k, const std::string& nome) {
        if (k == kCmbPilastro || k == kCmbTraveAnt) lista.push_back(nome);
        if (nome == rt::trim(nomi[k])) l.Scelta[k] = static_cast<int>(lista.size()) - 1;
    };
    for (const RecordProfiloAcciaio& r : t.Profili) {
        const std::string nome = rt::trim(r.Nome);
        if (nome.empty()) continue;
        const char f = nome[0];
        if (f == 'H') {
            aggiungi(l.Pilastro, kCmbPilastro, nome);
        } else if (f == 'I' || f == 'U' || f == 'T' || f == 'L') {
            // One list of names for the four beam lists, which hold the same items.
            for (int k : {kCmbTraveAnt, kCmbTraveDs, kCmbTravePost, kCmbTraveSn}) aggiungi(l.Travi, k, nome);
        }
    }
    return l;
}

std::array<std::string, kNumProfili> NomiProfiliNodo(const DatiElemAcc& d) {
    const auto& p = d.Profili;
    return {p[kCmbPilastro], p[kCmbTraveSn], d.Opzioni[kOpzLongSpez] ? p[kCmbTraveDs] : p[kCmbTraveSn],
            p[kCmbTraveAnt], d.Opzioni[kOpzOrtoSpez] ? p[kCmbTravePost] : p[kCmbTraveAnt]};
}

std::optional<DimensioniProfilo> CercaDatiProfilo(const TabellaProfiliAcciaio& t, const std::string& nome) {
    std::optional<DimensioniProfilo> trovato;
    for (const RecordProfiloAcciaio& r : t.Profili) {
        if (rt::trim(r.Nome) != nome) continue;
        DimensioniProfilo d;
        d.Valori = r.Valori;
        d.Altezza = r.Valori[kValH];
        d.Larghezza = r.Valori[kValB];
        d.SpessoreAnima = r.Valori[kValTw];
        d.SpessoreAla = r.Valori[kValTf];
        d.RaggioRaccordo = r.Valori[kValRaggio];
        trovato = d;
    }
    return trovato;
}

ClasseAcciaioScelta ClasseDellIndice(int indice) {
    const int i = indice >= 0 && indice < kNumGradiAcciaio ? indice : 0;
    return {i, ClasseGradoAcciaio(i), GradoAcciaioIndice(i).SigmaAmm, TensioneAmmTangGrado(i)};
}

std::vector<std::string> VociClassiAcciaio() {
    std::vector<std::string> v;
    for (int i = 0; i < kNumGradiAcciaio; ++i) v.push_back(ClasseGradoAcciaio(i));
    return v;
}

}  // namespace dunor
