/*
 * Fills the dictionary that gives meaning to the names and signs in an expression. Each entry
 * starts from the defaults of new_entry, gets the fields its kind needs and goes to store, which
 * puts a copy into the dictionary. The lib_add procedures share nothing but the dictionary passed
 * in, and their fixed keys all differ, so they can run in any order. An entry records no argument
 * count; functions such as poly and case check it themselves when they are evaluated.
 */
#include "func_lib/registration.h"

#include "float_80/elementary_functions.h"
#include "func_lib/chain_operation.h"
#include "func_lib/library_functions.h"

namespace func_lib {
namespace {

using f80_parser::func_tree;
using f80_parser::token_kind;
using f80_parser::tree_function;
using f80_parser::func_dictionary::dictionary;

// An entry with the defaults of every kind: no value, no variable, no
// function, no children, priority 0 and both operator flags false.
func_tree new_entry(std::string_view name, std::string_view description, token_kind kind) {
  func_tree entry;
  entry.name = f80_parser::to_vector({name, 1});
  entry.description = f80_parser::to_vector({description, 1});
  entry.kind = kind;
  return entry;
}

// The dictionary keeps its own copy; the caller's record is released afterwards.
void store(dictionary& d, std::string_view name, const func_tree& entry) {
  d.add_key({name, 1}, entry);
}

}  // namespace

void add_func(dictionary& d, std::string_view name, std::string_view description,
              tree_function tree_func) {
  func_tree entry = new_entry(name, description, token_kind::FUNC);
  // Has to be set before store: the dictionary copies the entry, so a later assignment would
  // change only this local record.
  entry.tree_func = tree_func;
  store(d, name, entry);
}

void lib_add_basic(dictionary& d) {
  const auto add_any = [&d](std::string_view name, std::string_view description, token_kind kind) {
    store(d, name, new_entry(name, description, kind));
  };
  // Fills in what an infix operator needs beyond a function. The chain is kept as the byte value
  // of chain_operation, and none marks an operator without one. The two flags come last and side
  // by side, so swapping them by mistake still compiles.
  const auto add_operator = [&d](std::string_view name, std::string_view description,
                                 tree_function tree_func, chain_operation chain,
                                 std::int32_t priority, bool can_be_func, bool right_associated) {
    func_tree entry = new_entry(name, description, token_kind::OPERATOR);
    entry.tree_func = tree_func;
    entry.left_chain = static_cast<std::uint8_t>(chain);
    entry.priority = priority;
    entry.can_be_func = can_be_func;
    entry.right_associated = right_associated;
    store(d, name, entry);
  };

  add_any(" ", "Пустой символ", token_kind::EMPTY);
  add_any(",", "Разделитель операндов", token_kind::DELIMITER);
  add_any("(", "Открывающая скобочка", token_kind::OPEN_BRACKET);
  add_any(")", "Закрывающая скобочка", token_kind::CLOSE_BRACKET);
  add_operator("+", "Складывает 2 числа", add, chain_operation::sum, add_sub, false, false);
  // The minus is the one operator registered with can_be_func set.
  add_operator("-", "Вычитает 2 числа", sub, chain_operation::difference, add_sub, true, false);
  add_operator("*", "Перемножает 2 числа", mul, chain_operation::product, mul_div, false, false);
  add_operator("/", "Делит 2 числа", div, chain_operation::quotient, mul_div, false, false);
  // The power evaluates its right operand first and associates to the right: no chain.
  add_operator("^", "Возводит первое число в степень второго", pow, chain_operation::none, pow_root,
               false, true);
}

void lib_add_funcs(dictionary& d) {
  // These two reuse the evaluation functions of "+" and "*", but as FUNC entries they keep
  // priority 0 and get no chain.
  add_func(d, "++", "Складывает много чисел", add);
  add_func(d, "**", "Перемножает много чисел", mul);
  add_func(d, "exp", "Экспонента", exp);
  add_func(d, "ln", "Логарифм", log);
  add_func(d, "sqrt", "Квадратный корень", sqrt);
  add_func(d, "sin", "Синус", sin);
  add_func(d, "cos", "Косинус", cos);
  add_func(d, "tg", "Тангенс", tg);
  add_func(d, "ctg", "Котангенс", ctg);
  add_func(d, "arcsin", "Арксинус", arcsin);
  add_func(d, "arccos", "Арккосинус", arccos);
  add_func(d, "arctg", "Арктангенс", arctg);
  add_func(d, "arcctg", "Арккотангенс", arcctg);
}

void lib_add_logic(dictionary& d) {
  add_func(d, "abs", "Модуль числа", abs_f80);
  add_func(d, "trunc", "Целая часть числа", trunc);
  add_func(d, "frac", "Дробная часть числа", frac);
  // The first argument is x and the coefficients follow from the highest power down: poly(2, 3, 4,
  // 5) goes through 3 and 10 to 25, which is 3*4 + 4*2 + 5.
  add_func(d, "poly", "Многочлен от числа", poly);
  // A NaN first argument fails the comparison with 0 and so selects the third argument.
  add_func(d, "case",
           "Оператор выбора: возвращает второй аргумент, если первый >= 0, или третий, если иначе",
           case_f80);
}

void lib_add_const(dictionary& d) {
  const auto add_const = [&d](std::string_view name, std::string_view description, f80 n) {
    func_tree entry = new_entry(name, description, token_kind::CONST);
    set_constant(entry, n);
    store(d, name, entry);
  };

  // The full qualification is needed: inside func_lib a plain exp finds the evaluation function,
  // which takes an argument list and not a number.
  add_const("e", "Основание натурального логарифма", float_80::elementary_functions::exp(1.0L));
  // arctan(1, 1) is exactly the rounded pi/4, so this is exactly the rounded pi.
  add_const("pi", "Отношение длины окружности к диаметру",
            4.0L * float_80::elementary_functions::arctan(1.0L, 1.0L));
}

void lib_add_var(dictionary& d, std::string_view name, f80_parser::anumber avar) {
  func_tree entry = new_entry(name, "Переменная", token_kind::VARIABLE);
  // The entry holds the pointer and not the value, so the dictionary's copy follows later changes
  // of the variable without being registered again.
  entry.an = avar;
  store(d, name, entry);
}

void lib_add_integrals(dictionary& d) {
  // The integrand refers to the integration variable by this key, and its entry reads int_var
  // through the address given here.
  lib_add_var(d, "intvar", &int_var);
  add_func(d, "integral",
           "Интеграл функции по перемерной intvar, по промежутку, заданному 2 и 3 параметрами. "
           "Предельное число точек ограничено 4 параметром",
           integral);
}

}  // namespace func_lib
