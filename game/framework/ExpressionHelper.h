#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mu {
class Parser;
}

// A parsed arithmetic formula with named parameters (each starts at 0).
class Expression {
  public:
    explicit Expression(const mu::Parser& prototype, const std::string& text);
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    // The names of the parameters the formula uses, in name order.
    std::vector<std::string> GetParameters() const;
    // Sets a parameter's value; a name the formula does not use is ignored.
    void SetParameter(const std::string& name, double value);
    double Evaluate() const;

  private:
    std::unique_ptr<mu::Parser> mParser;
    // Node-based, so the parser's pointers to the values stay valid.
    std::unique_ptr<std::map<std::string, double>> mValues;
};

// Turns formula text into an evaluable expression (muparser: numbers, + - * / ^, functions such as
// sin, min, max, and named parameters).
class ExpressionHelper {
  public:
    // The parser whose functions and constants every expression starts from; it can be replaced.
    static mu::Parser& ExpressionParser();
    static void SetExpressionParser(const mu::Parser& parser);

    // Nothing, after logging the text and the error, when the text does not parse.
    static std::optional<Expression> TryEvaluate(const std::string& expressionStr);
};
