//! Carries tokens to the derive and back. It decides nothing.

mod abi;
mod call;
mod input;
mod output;
mod requests;

use call::Call;
use output::Output;
use proc_macro::{Span, TokenStream};
use requests::Responder;

pub fn derive_validate(stream: TokenStream) -> TokenStream {
    let mut call = Call::new();
    let originals = &input::flatten(stream, &mut call);
    // SAFETY: `flatten` closes every group that it opens.
    match unsafe { call.run(&mut Responder::new(originals)) } {
        Ok((tokens, text)) => {
            Output { tokens, text, originals, call_site: Span::call_site() }.build()
        }
        Err(message) => panic!("{message}"),
    }
}
