#pragma once
// The body of a project file as every module writes it: switch lines, box texts, and the block
// of the module's options. A module describes its lines once; the same description writes them,
// reads them back and says what each line is, so that writing and reading cannot drift apart.
//
//   body:    a module's function `righe(d, c)` calls c.interruttore / c.interruttori / c.riga /
//            c.caselle in file order; ScritturaCorpo writes them, LetturaCorpo reads them back
//            (ScriviRigheCorpo and LeggiRigheCorpo: the whole of that, a short body refused first).
//   options: a table of VoceOpzione in file order, written from the working values and read into
//            the stored ones (StatoOpzioniModulo), whole before anything changes.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/stato_opzioni.h"
#include "runtime/text_file.h"

namespace dunor {

// Refuses (error 62) a body that holds fewer than `righe` lines after the ones read, before
// anything is taken from it. `cosa` names the part and its verb: "the footing's body needs".
void RichiediRighe(const rt::TextFileReader& f, std::size_t righe, std::string_view cosa);

// How a number line is written (Print # in the user's locale unless a module writes its own).
using ScritturaNumero = void (*)(rt::TextFileWriter& f, double v);
// How a box text line is read into the box (`sep` the user's separator) or written from it.
using TestoCasellaLettura = std::string (*)(std::string_view riga, char sep);
using TestoCasellaScrittura = std::string (*)(std::string_view testo);

class ScritturaCorpo {
public:
    explicit ScritturaCorpo(rt::TextFileWriter& f, ScritturaNumero numero = nullptr,
                            TestoCasellaScrittura casella = nullptr)
        : f_(f), numero_(numero), casella_(casella) {}
    void interruttore(const char* nome, int v, int massimo);
    void interruttori(const char* nome, std::span<const int> v, int massimo);
    void riga(const std::string& t);
    void caselle(std::span<const std::string> t);

private:
    rt::TextFileWriter& f_;
    ScritturaNumero numero_;
    TestoCasellaScrittura casella_;
};

// Reads into the record it is given: a module reads into a fresh record, so that a body refused
// halfway leaves the one open as it was.
class LetturaCorpo {
public:
    explicit LetturaCorpo(rt::TextFileReader& f, char sep = '.', TestoCasellaLettura casella = nullptr)
        : f_(f), sep_(sep), casella_(casella) {}
    // A switch line: a whole number from 0 to `massimo` (a check box holds 0, 1 or 2, an option
    // button 0 or 1), either separator; anything else makes the file unreadable (error 5).
    void interruttore(const char* nome, int& v, int massimo);
    void interruttori(const char* nome, std::span<int> v, int massimo);
    // A text line, trimmed.
    void riga(std::string& t);
    // Box texts, each through the module's reading (else as the line stands).
    void caselle(std::span<std::string> t);

private:
    rt::TextFileReader& f_;
    char sep_;
    TestoCasellaLettura casella_;
};

// A body as the module describes it, `righe(d, c)`: written from d through the module's number
// and box writing (none: as ScritturaCorpo writes them).
template <class Dati, class Righe>
void ScriviRigheCorpo(rt::TextFileWriter& f, const Dati& d, const Righe& righe, ScritturaNumero numero = nullptr,
                      TestoCasellaScrittura casella = nullptr) {
    ScritturaCorpo c(f, numero, casella);
    righe(d, c);
}
// The same body read into a fresh record: refused before anything is read when fewer than
// `righe_minime` lines follow (RichiediRighe, with `cosa`), then each box text through the
// module's reading `casella` with the user's separator `sep`. What the module derives from the
// lines read is its own.
template <class Dati, class Righe>
Dati LeggiRigheCorpo(rt::TextFileReader& f, std::size_t righe_minime, std::string_view cosa, char sep,
                     TestoCasellaLettura casella, const Righe& righe) {
    RichiediRighe(f, righe_minime, cosa);
    Dati d;
    LetturaCorpo c(f, sep, casella);
    righe(d, c);
    return d;
}

// One line of a module's options block.
struct VoceOpzione {
    enum class Tipo {
        Decimale,        // a number as it stands
        Intero16,        // a 16-bit whole number kept as a real (a diameter, a spacing)
        Intero,          // a 16-bit whole number held as an int (a count, a shape)
        Interruttore,    // 1 or 0
        Vero,            // -1 or 0 (the files that write the flag)
        TipoFiniture,    // the finishes' load kind, held by the window, not by the options
    };
    Tipo tipo = Tipo::Decimale;
    const char* nome = "";
    // The working value written and the stored value read, of the one kind the line has.
    double StatoOpzioniModulo::*scritto_reale = nullptr;
    double StatoOpzioniModulo::*letto_reale = nullptr;
    int StatoOpzioniModulo::*scritto_intero = nullptr;
    int StatoOpzioniModulo::*letto_intero = nullptr;
    bool StatoOpzioniModulo::*scritto_si = nullptr;
    bool StatoOpzioniModulo::*letto_si = nullptr;
    // A whole number read is cut toward zero rather than rounded to the nearest.
    bool tronca = false;
};

using OM = StatoOpzioniModulo;

constexpr VoceOpzione OpzDecimale(double OM::*scritto, double OM::*letto) {
    VoceOpzione v;
    v.tipo = VoceOpzione::Tipo::Decimale;
    v.scritto_reale = scritto;
    v.letto_reale = letto;
    return v;
}
constexpr VoceOpzione OpzIntero16(const char* nome, double OM::*scritto, double OM::*letto, bool tronca = false) {
    VoceOpzione v = OpzDecimale(scritto, letto);
    v.tipo = VoceOpzione::Tipo::Intero16;
    v.nome = nome;
    v.tronca = tronca;
    return v;
}
constexpr VoceOpzione OpzIntero(const char* nome, int OM::*scritto, int OM::*letto, bool tronca = false) {
    VoceOpzione v;
    v.tipo = VoceOpzione::Tipo::Intero;
    v.nome = nome;
    v.scritto_intero = scritto;
    v.letto_intero = letto;
    v.tronca = tronca;
    return v;
}
constexpr VoceOpzione OpzInterruttore(bool OM::*scritto, bool OM::*letto,
                                      VoceOpzione::Tipo tipo = VoceOpzione::Tipo::Interruttore) {
    VoceOpzione v;
    v.tipo = tipo;
    v.scritto_si = scritto;
    v.letto_si = letto;
    return v;
}
constexpr VoceOpzione OpzTipoFiniture() {
    VoceOpzione v;
    v.tipo = VoceOpzione::Tipo::TipoFiniture;
    v.nome = "TipoCaricoFiniture";
    return v;
}

// A whole number cut toward zero where the line would round it.
constexpr VoceOpzione Troncata(VoceOpzione v) {
    v.tronca = true;
    return v;
}

// Every option line as the files hold it, once: a module's table lists them in its file order.
namespace opz {
inline constexpr VoceOpzione AltMuratura = OpzDecimale(&OM::AltMuratura, &OM::OpzAltMuratura);
inline constexpr VoceOpzione AltQuote = OpzDecimale(&OM::AltQuote, &OM::OpzAltQuote);
inline constexpr VoceOpzione AltTesto = OpzDecimale(&OM::AltTesto, &OM::OpzAltTesto);
inline constexpr VoceOpzione AltTitolo = OpzDecimale(&OM::AltTitolo, &OM::OpzAltTitolo);
inline constexpr VoceOpzione AncStaf = OpzDecimale(&OM::AncStaf, &OM::OpzAncStaf);
inline constexpr VoceOpzione AncorDiritto = OpzDecimale(&OM::AncorDiritto, &OM::OpzAncorDiritto);
inline constexpr VoceOpzione AncorL = OpzDecimale(&OM::AncorL, &OM::OpzAncorL);
inline constexpr VoceOpzione AncorUncino = OpzDecimale(&OM::AncorUncino, &OM::OpzAncorUncino);
inline constexpr VoceOpzione Cordolo = OpzDecimale(&OM::Cordolo, &OM::OpzCordolo);
inline constexpr VoceOpzione FiLegatura = OpzIntero16("FiLegatura", &OM::FiLegatura, &OM::OpzFiLegatura);
inline constexpr VoceOpzione FiMinPar = OpzIntero16("FiMinPar", &OM::FiMinPar, &OM::OpzFiMinPar);
inline constexpr VoceOpzione FiMinPrinc = OpzIntero16("FiMinPrinc", &OM::FiMinPrinc, &OM::OpzFiMinPrinc);
inline constexpr VoceOpzione FiMinRipart = OpzIntero16("FiMinRipart", &OM::FiMinRipart, &OM::OpzFiMinRipart);
inline constexpr VoceOpzione FiMinStaf = OpzIntero16("FiMinStaf", &OM::FiMinStaf, &OM::OpzFiMinStaf);
inline constexpr VoceOpzione IncMuratura = OpzDecimale(&OM::IncMuratura, &OM::OpzIncMuratura);
inline constexpr VoceOpzione IncTompagno = OpzDecimale(&OM::IncTompagno, &OM::OpzIncTompagno);
inline constexpr VoceOpzione IncTramezzi = OpzDecimale(&OM::IncTramezzi, &OM::OpzIncTramezzi);
inline constexpr VoceOpzione Intonaco = OpzInterruttore(&OM::Intonaco, &OM::OpzIntonaco);
inline constexpr VoceOpzione Lateriz = OpzDecimale(&OM::Lateriz, &OM::OpzLateriz);
inline constexpr VoceOpzione LuceRipart = OpzDecimale(&OM::LuceRipart, &OM::OpzLuceRipart);
inline constexpr VoceOpzione Massetto = OpzInterruttore(&OM::Massetto, &OM::OpzMassetto);
// The masonry switches are written as flags (-1 when set).
inline constexpr VoceOpzione Muratura =
    OpzInterruttore(&OM::Muratura, &OM::OpzMuratura, VoceOpzione::Tipo::Vero);
inline constexpr VoceOpzione MuraturaGeom =
    OpzInterruttore(&OM::MuraturaGeom, &OM::OpzMuraturaGeom, VoceOpzione::Tipo::Vero);
inline constexpr VoceOpzione MuraturaPeso =
    OpzInterruttore(&OM::MuraturaPeso, &OM::OpzMuraturaPeso, VoceOpzione::Tipo::Vero);
inline constexpr VoceOpzione NumSezCampata = OpzIntero("NumSezCampata", &OM::NumSezCampata, &OM::OpzNumSez);
inline constexpr VoceOpzione PSIntonaco = OpzDecimale(&OM::PSIntonaco, &OM::OpzPSIntonaco);
inline constexpr VoceOpzione PSMassetto = OpzDecimale(&OM::PSMassetto, &OM::OpzPSMassetto);
inline constexpr VoceOpzione PSMuratura = OpzDecimale(&OM::PSMuratura, &OM::OpzPSMuratura);
inline constexpr VoceOpzione PSPavimento = OpzDecimale(&OM::PSPavimento, &OM::OpzPSPavimento);
inline constexpr VoceOpzione PassoMinStaf = OpzIntero16("PassoMinStaf", &OM::PassoMinStaf, &OM::OpzPassoMinStaf);
inline constexpr VoceOpzione Pavimento = OpzInterruttore(&OM::Pavimento, &OM::OpzPavimento);
inline constexpr VoceOpzione PercentFe = OpzDecimale(&OM::PercentFe, &OM::OpzPercentFe);
inline constexpr VoceOpzione SpessIntonaco = OpzDecimale(&OM::SpessIntonaco, &OM::OpzSpessIntonaco);
inline constexpr VoceOpzione SpessMassetto = OpzDecimale(&OM::SpessMassetto, &OM::OpzSpessMassetto);
inline constexpr VoceOpzione SpessMuratura = OpzDecimale(&OM::SpessMuratura, &OM::OpzSpessMuratura);
inline constexpr VoceOpzione SpessPavimento = OpzDecimale(&OM::SpessPavimento, &OM::OpzSpessPavimento);
inline constexpr VoceOpzione StafZonaTrave = OpzInterruttore(&OM::StafZonaTrave, &OM::OpzStafZonaTrave);
inline constexpr VoceOpzione TaglioParete = OpzDecimale(&OM::TaglioParete, &OM::OpzTaglioParete);
inline constexpr VoceOpzione TaglioSagomati = OpzDecimale(&OM::TaglioSagomati, &OM::OpzTaglioSagomati);
inline constexpr VoceOpzione TipoCaricoFiniture = OpzTipoFiniture();
inline constexpr VoceOpzione TipoEstremi = OpzIntero("TipoEstremi", &OM::TipoEstremi, &OM::OpzTipoEstremi);
inline constexpr VoceOpzione Tompagno = OpzInterruttore(&OM::Tompagno, &OM::OpzTompagno);
inline constexpr VoceOpzione Tramezzi = OpzInterruttore(&OM::Tramezzi, &OM::OpzTramezzi);
inline constexpr VoceOpzione VincoliMf = OpzInterruttore(&OM::VincoliMf, &OM::OpzVincoliMf);
inline constexpr VoceOpzione VincoliMt = OpzInterruttore(&OM::VincoliMt, &OM::OpzVincoliMt);
}  // namespace opz

// Writes the block from the working values. A switch writes 1 or 0 (Vero: -1 or 0) through
// `numero` when the module has its own number writing.
void ScriviOpzioni(rt::TextFileWriter& f, std::span<const VoceOpzione> voci, const StatoOpzioniModulo& o,
                   int tipo_carico_finiture = 0, ScritturaNumero numero = nullptr);
// Reads the block into the stored values, whole before anything changes: a short block or a
// line that holds no finite number (error 6) leaves `o` and `tipo_carico_finiture` as they were.
// A number outside its bounds is read as it stands (see LeggiOpzione16).
// With `corto`, a block shorter than the table is refused before its first line is read (see
// RichiediRighe).
void LeggiOpzioni(rt::TextFileReader& f, std::span<const VoceOpzione> voci, StatoOpzioniModulo& o,
                  int* tipo_carico_finiture = nullptr, const char* corto = nullptr);

}  // namespace dunor
