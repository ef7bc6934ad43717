/*
 * Looks up a terminal type's capabilities by name, copies them into a plain struct and later fills
 * in their parameters. ReadTerminalCapabilities loads the entry, copies every string without its
 * delays and frees the entry again, so the result does not depend on it. Parameterised then works
 * on the copied strings: Simply handles the common forms, and libtinfo's tiparm takes what Simply
 * turns down.
 */
#include "platform/terminal/terminfo.h"

#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

// term.h names every capability as a macro (lines, columns, bell, ...).
#undef lines
#undef columns

namespace platform {

namespace {

// "$<5>" and "$<2*/>" are delays for terminals of old; the characters around stay.
std::string WithoutPadding(const char* text) {
  // On a closed delay p is set to its '>' and the loop steps past it, so "ab$<5>c" gives "abc". A
  // "$<" that is never closed is kept as ordinary text.
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string StringOf(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for a capability the entry lacks and -1 for a name that is not a string
  // capability; both become an empty string.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool FlagOf(const char* name) { return tigetflag(name) > 0; }

int NumberOf(const char* name) { return tigetnum(name); }

}  // namespace

std::optional<TerminalCapabilities> ReadTerminalCapabilities(const std::string& term) {
  // Passing a status pointer makes setupterm return an error for an unknown terminal; with a null
  // pointer it would print a message and exit the program.
  int status = 0;
  // The terminal's own size is not wanted here: the window's size is asked for apart.
  if (setupterm(term.empty() ? nullptr : term.c_str(), -1, &status) != 0) return std::nullopt;
  TerminalCapabilities c;
  const char* named = term.empty() ? std::getenv("TERM") : term.c_str();
  c.name = named != nullptr ? named : "";
  const struct {
    std::string* field;
    const char* name;
  } strings[] = {
      {&c.cup, "cup"},     {&c.home, "home"},   {&c.cr, "cr"},       {&c.cuu1, "cuu1"},   {&c.cud1, "cud1"},
      {&c.cuf1, "cuf1"},   {&c.cub1, "cub1"},   {&c.cuu, "cuu"},     {&c.cud, "cud"},     {&c.cuf, "cuf"},
      {&c.cub, "cub"},     {&c.hpa, "hpa"},     {&c.vpa, "vpa"},     {&c.clear, "clear"}, {&c.ed, "ed"},
      {&c.el, "el"},       {&c.ech, "ech"},     {&c.rep, "rep"},     {&c.ich, "ich"},     {&c.ich1, "ich1"},
      {&c.sgr0, "sgr0"},   {&c.bold, "bold"},   {&c.rev, "rev"},     {&c.blink, "blink"}, {&c.setaf, "setaf"},
      {&c.setab, "setab"}, {&c.op, "op"},       {&c.acsc, "acsc"},   {&c.smacs, "smacs"}, {&c.rmacs, "rmacs"},
      {&c.enacs, "enacs"}, {&c.smcup, "smcup"}, {&c.rmcup, "rmcup"}, {&c.civis, "civis"}, {&c.cnorm, "cnorm"},
      {&c.bel, "bel"},     {&c.tsl, "tsl"},     {&c.fsl, "fsl"},     {&c.ss, "Ss"},       {&c.se, "Se"},
      {&c.kmous, "kmous"}, {&c.ri, "ri"},       {&c.ind, "ind"},
  };
  for (const auto& s : strings) *s.field = StringOf(s.name);
  c.am = FlagOf("am");
  c.xenl = FlagOf("xenl");
  c.bce = FlagOf("bce");
  c.msgr = FlagOf("msgr");
  c.hs = FlagOf("hs");
  c.colors = NumberOf("colors");
  c.pairs = NumberOf("pairs");
  // Only after the copying above, since the strings tigetstr returns belong to this entry.
  del_curterm(cur_term);
  return c;
}

namespace {

// The forms every terminal of the list moves, erases and repeats with, filled in here:
// literal text, %i, %pN, %{N}, %+, %-, %d, %c and %%; none when the string has anything
// else (a condition), which tparm then fills in.
std::optional<std::string> Simply(const std::string& capability, int p1, int p2) {
  // A small stack machine. With p1 = 4 and p2 = 9, "%i%p1%d;%p2%d" first raises the parameters to
  // 5 and 10, then pushes and prints each, giving "5;10". The stack holds four values; a fifth
  // push, or an operator with too few values, returns none.
  std::string out;
  int stack[4];
  int depth = 0;
  int params[2] = {p1, p2};
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] != '%') {
      out += capability[i];
      continue;
    }
    if (++i >= capability.size()) return std::nullopt;
    const char op = capability[i];
    if (op == '%') {
      out += '%';
    } else if (op == 'i') {
      // Changes the parameters themselves, so only pushes after this point see the raised values.
      ++params[0];
      ++params[1];
    } else if (op == 'p' && i + 1 < capability.size() && (capability[i + 1] == '1' || capability[i + 1] == '2')) {
      if (depth == 4) return std::nullopt;
      stack[depth++] = params[capability[++i] - '1'];
    } else if (op == '{') {
      const std::size_t end = capability.find('}', i);
      if (end == std::string::npos || depth == 4) return std::nullopt;
      stack[depth++] = std::atoi(capability.c_str() + i + 1);
      i = end;
    } else if ((op == '+' || op == '-') && depth >= 2) {
      const int b = stack[--depth];
      // The value pushed last is the right operand: "%p1%{1}%-%d" with p1 = 5 pushes 5, then 1,
      // and prints 4.
      stack[depth - 1] = op == '+' ? stack[depth - 1] + b : stack[depth - 1] - b;
    } else if (op == 'd' && depth >= 1) {
      out += std::to_string(stack[--depth]);
    } else if (op == 'c' && depth >= 1 && stack[depth - 1] != 0) {  // (tparm sends a NUL otherwise)
      out += static_cast<char>(stack[--depth]);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

std::string Parameterised(const std::string& capability, int p1, int p2) {
  if (capability.empty()) return {};
  // Simply returns a finished string or none, never a partial one, so tiparm can start again from
  // the whole capability.
  if (auto simple = Simply(capability, p1, p2)) return *simple;
  const char* text = tiparm(capability.c_str(), p1, p2);
  return text == nullptr ? std::string() : WithoutPadding(text);
}

}  // namespace platform
