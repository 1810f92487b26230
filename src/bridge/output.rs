//! From flat tokens to the compiler's token trees.

use super::abi::{self, Kind, Part, Token};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

pub struct Output<'a> {
    pub tokens: &'a [Token],
    pub text: &'a str,
    /// The trees of the input.
    pub originals: &'a [TokenTree],
    pub call_site: Span,
}

impl Output<'_> {
    /// Groups may nest to any depth, so this does not recurse. It builds their contents from the
    /// last to the first: when a group's turn comes, those of its children top the stack, in order.
    pub fn build(&self) -> TokenStream {
        let mut built = Vec::new();
        let mut index = self.tokens.len();
        while index > 0 {
            index -= 1;
            if let Token { kind: Kind::Open, is_original: false, partner, .. } = self.tokens[index]
            {
                let contents = self.stream(index + 1, partner as usize, &mut built);
                built.push(contents);
            }
        }
        self.stream(0, self.tokens.len(), &mut built)
    }

    fn stream(&self, next: usize, end: usize, built: &mut Vec<TokenStream>) -> TokenStream {
        Level { output: self, built, next, end }.collect()
    }

    /// The tree that begins with a token, which is not one of the input.
    fn make(&self, token: &Token, built: &mut Vec<TokenStream>) -> TokenTree {
        let text = token.text_start as usize..(token.text_start + token.text_size) as usize;
        match token.kind {
            Kind::Ident => TokenTree::Ident(Ident::new(&self.text[text], self.call_site)),
            Kind::Punct => {
                let spacing = if token.is_joined { Spacing::Joint } else { Spacing::Alone };
                TokenTree::Punct(Punct::new(token.mark as char, spacing))
            }
            Kind::String => TokenTree::Literal(Literal::string(&self.text[text])),
            Kind::Open => {
                let contents = built.pop().expect("the contents were built first");
                TokenTree::Group(Group::new(delimiter(token.delimiter), contents))
            }
            Kind::Literal | Kind::Close => unreachable!("no new tree begins with these"),
        }
    }

    fn input_span(&self, span: abi::Span) -> Span {
        match (span.part, &self.originals[span.tree as usize]) {
            (Part::Opening, TokenTree::Group(group)) => group.span_open(),
            (Part::Closing, TokenTree::Group(group)) => group.span_close(),
            (_, tree) => tree.span(),
        }
    }
}

/// The trees of one group. Handing them to the compiler as they are made saves a vector, which is
/// dear in unoptimized code.
struct Level<'a> {
    output: &'a Output<'a>,
    built: &'a mut Vec<TokenStream>,
    next: usize,
    end: usize,
}

impl Iterator for Level<'_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        if self.next == self.end {
            return None;
        }
        let token = &self.output.tokens[self.next];
        let last = if let Kind::Open = token.kind { token.partner as usize } else { self.next };
        self.next = last + 1;

        if token.is_original {
            return Some(self.output.originals[token.span.tree as usize].clone());
        }
        let mut tree = self.output.make(token, self.built);
        if !matches!(token.span.part, Part::CallSite) {
            tree.set_span(self.output.input_span(token.span));
        }
        Some(tree)
    }
}

fn delimiter(delimiter: abi::Delimiter) -> Delimiter {
    match delimiter {
        abi::Delimiter::Parenthesis => Delimiter::Parenthesis,
        abi::Delimiter::Brace => Delimiter::Brace,
        abi::Delimiter::Bracket => Delimiter::Bracket,
        abi::Delimiter::None => Delimiter::None,
    }
}
